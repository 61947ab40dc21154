#pragma once

#include <QCoreApplication>
#include <QString>

namespace velto::bench {

// How a benchmark over the local test backend runs.
struct RunOptions {
    bool quick = false; // a short smoke run that only has to finish
    int repetitions = 30;
};

// Reads --quick (whose help names what the short run makes smaller) and --repetitions.
[[nodiscard]] RunOptions parseRunOptions(const QCoreApplication &application, const QString &description,
                                         const QString &quickHelp);

} // namespace velto::bench
