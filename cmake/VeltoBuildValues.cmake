# Checks of build values that end up in texts the program shows. A wrong value stops the
# configuration with a message that names it, rather than reaching a user.

# velto_require_email_address(<variable>): the value of <variable> is a plain e-mail address. The
# characters allowed leave no way to close the C++ literal it is written into.
function(velto_require_email_address variable)
  if(NOT "${${variable}}" MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
    message(FATAL_ERROR "${variable} must be a plain e-mail address, not \"${${variable}}\"")
  endif()
endfunction()

# velto_require_calendar_day(<variable> <prefix>): the value of <variable> is a day that exists,
# written YYYY-MM-DD; sets <prefix>_YEAR, <prefix>_MONTH and <prefix>_DAY to its numbers without
# leading zeros.
function(velto_require_calendar_day variable prefix)
  set(text "${${variable}}")
  if(NOT text MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${variable} must be a day written YYYY-MM-DD, not \"${text}\"")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")

  set(longest 0)
  if(month GREATER_EQUAL 1 AND month LESS_EQUAL 12)
    set(month_lengths 31 28 31 30 31 30 31 31 30 31 30 31)
    math(EXPR index "${month} - 1")
    list(GET month_lengths ${index} longest)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
      set(longest 29)
    endif()
  endif()
  if(day LESS 1 OR day GREATER longest)
    message(FATAL_ERROR "${variable} names a day that does not exist: \"${text}\"")
  endif()

  set(${prefix}_YEAR ${year} PARENT_SCOPE)
  set(${prefix}_MONTH ${month} PARENT_SCOPE)
  set(${prefix}_DAY ${day} PARENT_SCOPE)
endfunction()
