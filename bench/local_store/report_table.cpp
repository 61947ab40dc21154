/*
 * Prints the result table as fixed-width text. The head and each case go through the same line
 * printer, so the column widths set here hold for both. A row turns its two sets of samples into
 * medians, a ratio and a verdict before it reaches that printer.
 */
#include "report_table.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

constexpr int kCaseWidth = 44;
// As wide as the longest head it must hold: "layer ms median [min-max]" is 25 characters.
constexpr int kFigureWidth = 25;
constexpr int kRatioWidth = 6;
constexpr int kAimWidth = 11;

QString figure(const Samples &samples)
{
    return u"%1 [%2-%3]"_s.arg(samples.median(), 0, 'f', 1).arg(samples.min(), 0, 'f', 1).arg(samples.max(), 0, 'f', 1);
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
    printLine(out, u"case"_s, u"layer ms median [min-max]"_s, u"raw ms median [min-max]"_s, u"ratio"_s, u"aim"_s,
              u"met"_s);
}

void printTableRow(QTextStream &out, const CaseResult &result)
{
    const double layer = result.layer.median();
    const double raw = result.raw.median();
    // A raw median of zero cannot be divided by, so the cell shows a dash. Medians of 3.0 over 2.0
    // give 1.50.
    const QString ratio = raw > 0 ? QString::number(layer / raw, 'f', 2) : u"-"_s;
    const bool hasAim = !result.aim.text.isEmpty();
    // The verdict uses the unrounded medians, not the figures as printed.
    const QString met = !hasAim ? u"-"_s : result.aim.met(layer, raw) ? u"yes"_s : u"NO"_s;
    printLine(out, result.label, figure(result.layer), figure(result.raw), ratio, hasAim ? result.aim.text : u"-"_s,
              met);
}

} // namespace velto::bench
