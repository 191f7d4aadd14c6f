# Compiling through ccache, when it is installed (scripts/test.sh installs it): a second clone's
# builds take their objects from the cache (~/.cache/ccache) instead of compiling them again.
#  - base_dir is the checkout: the absolute paths on a compile line (and so __FILE__) become
#    relative to the build folder, the same in every clone.
#  - hash_dir off: the build folder is left out of what a compile with debug information is
#    keyed on (its debug information then names the folder of the clone that filled the cache).
#  - sloppiness pch_defines,time_macros: what ccache needs to cache compiles that use the tests'
#    precompiled header at all; nothing else is relaxed.
#  - depend mode: a compile the cache does not hold is keyed on the include files the compiler's
#    own dependency list names (the build passes -MD), instead of on a second, preprocessing run
#    of the compiler; that run cost a test file a second or two of its seven. What hits is the
#    same: a clone's compiles hit the cache in direct mode either way.
# QUILLABY_COMPILER_CACHE=OFF compiles without it.
option(QUILLABY_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(QUILLABY_COMPILER_CACHE AND NOT EMSCRIPTEN AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QUILLABY_CCACHE ccache)
  if(QUILLABY_CCACHE)
    set(quillaby_ccache_launcher env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros "${QUILLABY_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${quillaby_ccache_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${quillaby_ccache_launcher})
  endif()
endif()
