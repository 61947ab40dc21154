#include "report_table.h"

#include <utility>

namespace velto::bench {

namespace {

constexpr int kCaseWidth = 44;
constexpr int kFigureWidth = 25;
constexpr int kRatioWidth = 6;
constexpr int kAimWidth = 10;

QString figure(const Samples &samples)
{
    return QStringLiteral("%1 [%2-%3]")
        .arg(samples.median(), 0, 'f', 1)
        .arg(samples.min(), 0, 'f', 1)
        .arg(samples.max(), 0, 'f', 1);
}

void printLine(QTextStream &out, const QString &label, const QString &layer, const QString &raw, const QString &ratio,
               const QString &aim, const QString &met)
{
    // A space after each column keeps an overlong cell apart from the next.
    for (const auto &[cell, width] : {std::pair{label, kCaseWidth},
                                      {layer, kFigureWidth},
                                      {raw, kFigureWidth},
                                      {ratio, kRatioWidth},
                                      {aim, kAimWidth}})
        out << cell.leftJustified(width) << ' ';
    out << met << Qt::endl;
}

} // namespace

void printTableHead(QTextStream &out)
{
    printLine(out, QStringLiteral("case"), QStringLiteral("layer ms median [min-max]"),
              QStringLiteral("raw ms median [min-max]"), QStringLiteral("ratio"), QStringLiteral("aim"),
              QStringLiteral("met"));
}

void printTableRow(QTextStream &out, const CaseResult &result)
{
    const double layer = result.layer.median();
    const double raw = result.raw.median();
    const QString ratio = raw > 0 ? QString::number(layer / raw, 'f', 2) : QStringLiteral("-");
    const bool hasAim = !result.aim.text.isEmpty();
    const QString met = !hasAim                      ? QStringLiteral("-")
                        : result.aim.met(layer, raw) ? QStringLiteral("yes")
                                                     : QStringLiteral("NO");
    printLine(out, result.label, figure(result.layer), figure(result.raw), ratio,
              hasAim ? result.aim.text : QStringLiteral("-"), met);
}

} // namespace velto::bench
