# ccache for every compile when it is installed, keyed so that another clone of the repository
# (CI's, in another folder) hits what the developer's own builds stored: paths under the root
# count relative to it and the build folder's own path is left out of the key. The compiler
# writes the same relative paths into debug info and __FILE__, so the cached objects are right
# for any clone. Precompiled headers stay cacheable with the two sloppiness settings. The inode
# cache keeps each header's hash between compiles: a hit hashes the same Qt headers again
# otherwise, which took two thirds of a unity group's hit (0.36 s -> 0.12 s). In depend mode a miss
# takes the headers from the compiler's own dependency file instead of running the preprocessor
# first, some 0.4 s of each compile from nothing; hits are direct ones either way.
get_filename_component(velto_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The settings go in through env where there is one: starting cmake -E env for every compile took
# half of the processor time of a cache hit.
find_program(CCACHE_PROGRAM ccache)
find_program(VELTO_ENV_PROGRAM env)
if(CCACHE_PROGRAM)
  if(VELTO_ENV_PROGRAM)
    set(velto_env ${VELTO_ENV_PROGRAM})
  else()
    set(velto_env ${CMAKE_COMMAND} -E env)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${velto_env} CCACHE_BASEDIR=${velto_root} CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=true CCACHE_DEPEND=true ${CCACHE_PROGRAM})
endif()
# The build folder's own map comes last, so that it wins over the root's for a build inside it.
file(RELATIVE_PATH velto_root_from_build ${PROJECT_BINARY_DIR} ${velto_root})
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${velto_root}=${velto_root_from_build}>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")
