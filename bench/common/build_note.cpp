/*
 * Adds one line to the report for a build type of exactly Debug, otherwise writes nothing.
 */
#include "build_note.h"

#include <QString>
#include <QTextStream>

namespace velto::bench {

void noteUnoptimisedBuild(QTextStream &out, const QString &buildType)
{
    if (buildType == u"Debug")
        out << "(an unoptimised build: build with VELTO_BUILD_TYPE=Release for figures to quote)" << Qt::endl;
}

} // namespace velto::bench
