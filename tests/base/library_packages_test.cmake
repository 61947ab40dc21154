# Which package installed each library the build links, asked of a stand-in for dpkg-query that
# answers as a current Debian does: packages renamed for 64-bit time (t64), libraries listed under
# /lib and under /usr/lib, the -dev package's link in front of a library's own file. A file that no
# package installed stops the configuration, so each such case runs in a CMake process of its own.
#   cmake -DMODULE=<path of VeltoLibraryPackages.cmake> -DWORK=<folder of its own> -P library_packages_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${MODULE})
set(VELTO_DPKG_QUERY ${WORK}/dpkg-query)

if(DEFINED FILE)
  velto_owning_packages(packages ${FILE})
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/lib)
file(TOUCH ${WORK}/lib/libfoo.so.1.2.3)
file(CREATE_LINK libfoo.so.1.2.3 ${WORK}/lib/libfoo.so SYMBOLIC)
# It answers the same whatever it is asked, and notes each call.
file(WRITE ${WORK}/dpkg-query "#!/bin/sh
echo \"$*\" >>'${WORK}/calls'
cat <<'LISTED'
libqt6core6t64:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6.8.2
zlib1g:amd64: /lib/x86_64-linux-gnu/libz.so.1.3.1
libbar1:amd64, libbar1:i386: /usr/lib/velto-test/libbar.so.1
libfoo-dev:amd64: ${WORK}/lib/libfoo.so
libfoo1t64:amd64: ${WORK}/lib/libfoo.so.1.2.3
diversion by libdiverted1 from: /usr/lib/velto-test/libdiverted.so.1
LISTED
exit 1
")
file(CHMOD ${WORK}/dpkg-query FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# file the build links | the package expected
set(owned
  "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.8.2|libqt6core6t64"
  "/usr/lib/x86_64-linux-gnu/libz.so.1.3.1|zlib1g"
  "/usr/lib/velto-test/libbar.so.1|libbar1"
  "${WORK}/lib/libfoo.so|libfoo1t64")
set(files)
set(expected)
foreach(entry IN LISTS owned)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 package)
  list(APPEND files "${file}")
  list(APPEND expected "${package}")
endforeach()
velto_owning_packages(packages ${files})
if(NOT packages STREQUAL expected)
  message(SEND_ERROR "expected the packages ${expected}, got ${packages}")
endif()
file(STRINGS ${WORK}/calls calls)
list(LENGTH calls count)
if(NOT count EQUAL 1)
  message(SEND_ERROR "expected one call of dpkg-query for all the files, got ${count}: ${calls}")
endif()

foreach(file IN ITEMS /usr/lib/velto-test/libdiverted.so.1 /usr/local/lib/libsqlite3.so.0)
  execute_process(COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} -DWORK=${WORK} -DFILE=${file} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result ERROR_VARIABLE said)
  if(result EQUAL 0 OR NOT said MATCHES "No package installed ${file}")
    message(SEND_ERROR "${file}, which no package installed, was not refused: ${said}")
  endif()
endforeach()
