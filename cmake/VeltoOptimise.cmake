# VELTO_OPTIMISE=ON compiles a Debug build at -O2, its asserts kept. GCC's -Wnull-dereference and
# much of its flow analysis (-Wmaybe-uninitialized) speak only in optimised code: CI's first folder
# (.ci/run) is built so, and finds what the optimised build of scripts/run would warn of. Its cold
# compiles take 1,595 processor-seconds so against 973 at -O0, a tenth of a cold CI's whole run.
option(VELTO_OPTIMISE "Compile a Debug build optimised (-O2), asserts kept" OFF)
if(VELTO_OPTIMISE)
  add_compile_options($<$<CONFIG:Debug>:-O2>)
endif()
