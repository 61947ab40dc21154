/*
 * Formats figures as fixed-width text lines on the stream it was given. The column titles and the
 * rows share the two widths below, which is what keeps them aligned.
 */
#include "report.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// Padding never cuts: a label over 58 characters stays whole and pushes its figures to the right.
constexpr int labelWidth = 58;
constexpr int figureWidth = 10;

QString figure(double ms)
{
    return QString::number(ms, 'f', 2).rightJustified(figureWidth);
}

} // namespace

void Report::heading(const QString &text)
{
    m_out << '\n' << text << '\n';
}

void Report::columns()
{
    m_out << QString().leftJustified(labelWidth) << u"median"_s.rightJustified(figureWidth)
          << u"min"_s.rightJustified(figureWidth) << u"max"_s.rightJustified(figureWidth) << u"  (ms)"_s << '\n';
}

void Report::row(const QString &label, const Samples &samples)
{
    m_out << label.leftJustified(labelWidth) << figure(samples.median()) << figure(samples.min())
          << figure(samples.max()) << u"  n=%1"_s.arg(samples.size()) << '\n';
}

void Report::ratio(const QString &label, const Samples &part, const Samples &whole)
{
    // Medians of 12 ms and 4 ms print as 3.00×.
    m_out << label.leftJustified(labelWidth)
          << QString::number(part.median() / whole.median(), 'f', 2).rightJustified(figureWidth) << u"×"_s << '\n';
}

void Report::roundRatio(const QString &label, const Samples &part, const Samples &whole)
{
    // The spread is that of the ratios themselves, not a ratio of the two minimums or maximums.
    const Samples ratios = roundRatios(part, whole);
    m_out << label.leftJustified(labelWidth) << figure(ratios.median()) << figure(ratios.min()) << figure(ratios.max())
          << u"  ×, round by round"_s << '\n';
}

void Report::rate(const QString &label, qsizetype rows, const Samples &samples)
{
    // The median is in milliseconds, hence the 1000: 1,000 rows in 250 ms give 4000 rows/s.
    m_out << label.leftJustified(labelWidth)
          << QString::number(double(rows) * 1000 / samples.median(), 'f', 0).rightJustified(figureWidth) << u" rows/s"_s
          << '\n';
}

} // namespace velto::bench
