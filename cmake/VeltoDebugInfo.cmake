# VELTO_DEBUG_INFO=OFF compiles and links without debug information: a fifth less time a compile
# and half a link. CI turns it off for its first folder, whose programs are run and never stepped
# through (.ci/run); the sanitized folder keeps its line tables for the reports.
option(VELTO_DEBUG_INFO "Compile with debug information" ON)
if(NOT VELTO_DEBUG_INFO)
  add_compile_options(-g0)
endif()
