# The fastest linker installed: mold (scripts/test.sh installs it), else lld, else gold, else the
# compiler's own. Linking is a large part of a build that makes some fifty programs with debug
# information; what the programs contain is the same with any of them.
# QUILLABY_LINKER_OPTIONS holds the option chosen, for folders that set their own link options.
# -DQUILLABY_FAST_LINKER=OFF links with the compiler's own linker.
option(QUILLABY_FAST_LINKER "Link with mold, lld or gold when one is installed" ON)
set(QUILLABY_LINKER_OPTIONS "")
if(QUILLABY_FAST_LINKER AND NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  foreach(linker mold lld gold)
    check_linker_flag(CXX "-fuse-ld=${linker}" QUILLABY_LINKS_WITH_${linker})
    if(QUILLABY_LINKS_WITH_${linker})
      set(QUILLABY_LINKER_OPTIONS "-fuse-ld=${linker}")
      break()
    endif()
  endforeach()
  add_link_options(${QUILLABY_LINKER_OPTIONS})
endif()
