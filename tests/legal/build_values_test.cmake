# The checks of the build values that the legal texts show, on a table of cases. A refused value
# ends its CMake process, so every case runs in one of its own.
#   cmake -DMODULE=<path of VeltoBuildValues.cmake> -P build_values_test.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED CHECK)
  include(${MODULE})
  if(CHECK STREQUAL "address")
    velto_require_email_address(VALUE)
    message("accepted")
  else()
    velto_require_calendar_day(VALUE DAY)
    message("${DAY_YEAR} ${DAY_MONTH} ${DAY_DAY}")
  endif()
  return()
endif()

# check | value | what the check answers ("refused", or what an accepted value gives)
set(cases
  "address|support@velto.example|accepted"
  "address|first.last+legal@mail.example.co.kr|accepted"
  "address|support@localhost|refused"
  "address|velto.example|refused"
  "address|two@at@velto.example|refused"
  "address|with space@velto.example|refused"
  "address|x)velto\"@velto.example|refused"
  "address|{support}@velto.example|refused"
  "address||refused"
  "day|2026-12-14|2026 12 14"
  "day|2026-08-09|2026 8 9"
  "day|2024-02-29|2024 2 29"
  "day|2000-02-29|2000 2 29"
  "day|2100-02-29|refused"
  "day|2026-02-29|refused"
  "day|2026-04-31|refused"
  "day|2026-13-01|refused"
  "day|2026-00-10|refused"
  "day|2026-01-00|refused"
  "day|2026-1-5|refused"
  "day|14.12.2026|refused"
  "day||refused")

foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 check)
  list(GET fields 1 value)
  list(GET fields 2 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} -DCHECK=${check} "-DVALUE=${value}" -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result ERROR_VARIABLE said)
  if(result EQUAL 0)
    string(STRIP "${said}" answer)
  else()
    set(answer "refused")
  endif()
  if(NOT answer STREQUAL expected)
    message(SEND_ERROR "${check} \"${value}\": expected ${expected}, got ${answer}")
  endif()
endforeach()
