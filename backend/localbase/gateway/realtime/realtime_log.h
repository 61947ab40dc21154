/*
 * Declares the logging category that the realtime code shares; realtime_service.cpp defines it.
 */
#pragma once

#include <QLoggingCategory>

namespace velto::gateway {

Q_DECLARE_LOGGING_CATEGORY(lcRealtime)

} // namespace velto::gateway
