# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELTO_MINGW x86_64-w64-mingw32)
# The POSIX thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${VELTO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTO_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VELTO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
