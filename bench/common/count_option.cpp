/*
 * Reads an option as a count; showHelp ends the process, so the last return sees only numbers from
 * 1 up.
 */
#include "count_option.h"

#include <QCommandLineParser>

namespace velto::bench {

int countOption(QCommandLineParser &parser, const QCommandLineOption &option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1)
        parser.showHelp(2);
    return value;
}

} // namespace velto::bench
