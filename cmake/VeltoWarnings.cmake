# Strict warnings for our own targets only; third-party headers come in as system includes.
# Records are built with designated initializers that leave optional fields out on purpose.
# -Wnull-dereference speaks only in optimised builds. GCC 12 does not carry a test of a QPointer
# over to its next use, so guarded pointers are read once into a named pointer and used through it.
# VELTO_WERROR makes the warnings stop the build, as CI has it (.ci/run); it stays off for anyone
# else, whose newer compiler may know warnings ours did not.
option(VELTO_WERROR "Treat warnings in Velto's own code as errors" OFF)
function(velto_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${VELTO_WERROR}>:-Werror>
    -Wno-missing-field-initializers -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
    -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wlogical-op> -Wnull-dereference)
  # Every conversion between bytes and text names its encoding; Qt's macros as Q_SIGNALS, Q_EMIT and
  # the like, so no other library's "signals" or "emit" can clash; nothing Qt 6.4 calls deprecated.
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()
