# The standard library headers nearly every file of the engine and the desktop runner includes,
# directly or through the engine's headers, parsed once per library instead of once per file (with GCC and
# C++20 they are most of a small file's compile time). Only standard headers are precompiled: no
# macro of the project's or of SDL's reaches a file that did not include it. The fuzz preset
# builds without them, so that one build still compiles every library file with nothing but its
# own includes (a missing #include shows there).
# -DQUILLABY_PRECOMPILED_HEADERS=OFF builds without them.
option(QUILLABY_PRECOMPILED_HEADERS "Precompile the standard headers of the engine and the game" ON)

# quillaby_precompile_standard_headers(TARGET...)
function(quillaby_precompile_standard_headers)
  if(NOT QUILLABY_PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <memory> <optional> <span>
      <string> <string_view> <utility> <vector>)
    # A file compiled with options of its own (the particle kernels' -fno-math-errno, which
    # defines a macro the header was not made with) cannot use the library's header: the
    # compiler would set it aside with a warning and parse the headers anyway.
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
