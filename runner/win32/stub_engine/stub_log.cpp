/*
 * Appends formatted lines to a log and compares test switches, reading the environment afresh on
 * each call.
 */
#include "stub_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void stubRecord(const char *format, ...)
{
    const char *path = std::getenv("VELTO_STUB_LOG");
    if (path == nullptr)
        return;
    // Binary: the log is read on Linux, line by line.
    std::FILE *log = std::fopen(path, "ab");
    if (log == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log, format, arguments);
    va_end(arguments);
    std::fputc('\n', log);
    // Closed after each line, so earlier records survive a later crash.
    std::fclose(log);
}

bool stubSwitch(const char *name, const char *value)
{
    const char *set = std::getenv((std::string("VELTO_STUB_") + name).c_str());
    // The match is exact; an unset variable is false.
    return set != nullptr && std::strcmp(set, value) == 0;
}
