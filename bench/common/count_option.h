#pragma once

class QCommandLineOption;
class QCommandLineParser;

namespace velto::bench {

// The whole number of at least 1 given for `option`, or `fallback` when it is not given; anything
// else ends the run with the usage and exit code 2.
[[nodiscard]] int countOption(QCommandLineParser &parser, const QCommandLineOption &option, int fallback);

} // namespace velto::bench
