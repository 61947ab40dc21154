#pragma once

class QString;
class QTextStream;

namespace velto::bench {

// Under a run's heading: a warning that figures from a Debug build are not the ones to quote.
void noteUnoptimisedBuild(QTextStream &out, const QString &buildType);

} // namespace velto::bench
