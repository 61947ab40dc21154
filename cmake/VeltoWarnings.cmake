# Strict warnings for our own targets only; third-party headers come in as system includes.
# Records are built with designated initializers that leave optional fields out on purpose.
function(velto_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
