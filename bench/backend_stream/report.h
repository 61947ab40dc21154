#pragma once

#include "samples.h"

#include <QString>
#include <QTextStream>

namespace velto::bench {

// A plain table on standard output: a label, then median, min and max in milliseconds.
class Report
{
public:
    explicit Report(QTextStream &out) : m_out(out) {}

    void heading(const QString &text);
    void columns();
    void row(const QString &label, const Samples &samples);
    // Median over median, for figures measured apart.
    void ratio(const QString &label, const Samples &part, const Samples &whole);
    // For figures measured side by side: median, least and most of their round-by-round ratios.
    void roundRatio(const QString &label, const Samples &part, const Samples &whole);
    // So many rows in the median time, per second.
    void rate(const QString &label, qsizetype rows, const Samples &samples);

private:
    QTextStream &m_out;
};

} // namespace velto::bench
