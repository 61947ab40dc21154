/*
 * Turns the command line into RunOptions, with --quick overriding --repetitions.
 */
#include "run_options.h"

#include <QCommandLineParser>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

RunOptions parseRunOptions(const QCoreApplication &application, const QString &description, const QString &quickHelp)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, quickHelp);
    const QCommandLineOption repetitionsOption(u"repetitions"_s, u"Measured repetitions of each step (default 30)."_s,
                                               u"count"_s, u"30"_s);
    parser.addOption(quickOption);
    parser.addOption(repetitionsOption);
    // Ends the program itself on --help or an unknown option.
    parser.process(application);
    if (parser.isSet(quickOption))
        return RunOptions{.quick = true, .repetitions = 3};
    // Text that is no number reads as 0, so it runs once, as do 0 and negative counts.
    return RunOptions{.quick = false, .repetitions = std::max(1, parser.value(repetitionsOption).toInt())};
}

} // namespace velto::bench
