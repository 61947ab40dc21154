# VELTO_SANITIZE builds every target with the listed sanitizers, e.g. "address;undefined". Any
# finding ends the process, so a test that meets one fails. A debug build is optimised a little:
# under the address sanitizer, code at -O0 runs several times slower.
set(VELTO_SANITIZE "" CACHE STRING "Sanitizers to build with: a list of address, undefined and leak")
set(velto_known_sanitizers address undefined leak)
foreach(sanitizer IN LISTS VELTO_SANITIZE)
  if(NOT sanitizer IN_LIST velto_known_sanitizers)
    message(FATAL_ERROR "VELTO_SANITIZE: unknown sanitizer \"${sanitizer}\" (known: ${velto_known_sanitizers})")
  endif()
endforeach()
# Their reports need file and line of every frame, inlined ones too, which the line tables alone
# (-g1) give: the objects are a fraction of the size with full debug information, and so are the
# links and the compiler cache's copies. Stepping through a sanitized build shows no local variables.
# GCC 12's flow analysis loses its way in the instrumented code and warns of values it calls
# possibly uninitialised (inside std::optional<QString>, for one); ordinary builds keep the warning.
if(VELTO_SANITIZE)
  list(JOIN VELTO_SANITIZE "," velto_sanitizers)
  add_compile_options(-fsanitize=${velto_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer
    $<$<CONFIG:Debug>:-O1> $<$<CONFIG:Debug>:-g1> -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${velto_sanitizers})
  # The sanitizers' data for each checked site holds pointers, and a position-independent
  # executable gets a relocation for each to apply at every start: some 7 million in a screens
  # test, 170 MB of the file, a second of each run and a copy of 200 MB of pages. Linked at a fixed
  # address, the linker fills them in once. The objects stay -fPIC, as Qt asks, so every Qt symbol
  # is still reached through the GOT, and no compile changes.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
