# VELTO_OPTIMISE=ON compiles a Debug build at -O2, its asserts kept. GCC's -Wnull-dereference and
# much of its flow analysis (-Wmaybe-uninitialized) speak only in optimised code: CI's first folder
# (.ci/run) is built so, and finds what the optimised build of scripts/run would warn of, for a
# fifth more processor time on its compiles than at -O0.
option(VELTO_OPTIMISE "Compile a Debug build optimised (-O2), asserts kept" OFF)
if(VELTO_OPTIMISE)
  add_compile_options($<$<CONFIG:Debug>:-O2>)
endif()
