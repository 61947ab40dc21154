#pragma once

// What the stub engine saw, one line per event, appended to the file named by VELTO_STUB_LOG
// (nothing without it). The smoke test reads it back.
void stubRecord(const char *format, ...) __attribute__((format(printf, 1, 2)));

// True when VELTO_STUB_<name> holds `value`.
bool stubSwitch(const char *name, const char *value);
