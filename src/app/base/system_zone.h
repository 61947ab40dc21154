#pragma once

class QObject;

namespace velto {

// Local times in the system's zone, read once rather than on every conversion. With TZ unset the C
// library looks at "/etc/localtime" again on every conversion of a date-time; naming that file in
// TZ has it read the file once. The file and its folder are then watched, and a change of the
// system's zone reloads it, so local times follow the system's zone as before. Does nothing when
// TZ is set or on a system whose C library does not work this way. The watch lives as long as
// `owner`.
void followSystemZone(QObject &owner);

// Reads the zone file again at once, keeping it named. Exposed for the watch and its tests.
void reloadSystemZone();

} // namespace velto
