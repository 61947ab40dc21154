# Runs at install time, once the prefix is known: the command links to the program, and the
# desktop entry starts it by its full path.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(command "${prefix}/${VELTO_BINDIR}/velto")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${prefix}/${VELTO_BINDIR}")
file(RELATIVE_PATH target "${prefix}/${VELTO_BINDIR}" "${prefix}/${VELTO_PROGRAM_DIR}/velto")
file(CREATE_LINK "${target}" "$ENV{DESTDIR}${command}" SYMBOLIC)
message(STATUS "Linking: $ENV{DESTDIR}${command} -> ${target}")
set(VELTO_COMMAND "${command}")
configure_file("${VELTO_DESKTOP_TEMPLATE}" "$ENV{DESTDIR}${prefix}/${VELTO_DATADIR}/applications/velto.desktop" @ONLY)
message(STATUS "Installing: $ENV{DESTDIR}${prefix}/${VELTO_DATADIR}/applications/velto.desktop")
