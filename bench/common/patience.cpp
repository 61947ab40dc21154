/*
 * Ends a run that waits too long, by two routes to giveUp(): a timer that fires while an event
 * loop runs, and a deadline that check() reads without one.
 */
#include "patience.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

void failRun(const QString &why)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << why << Qt::endl;
    std::exit(1);
}

Patience::Patience(QString what, std::chrono::milliseconds limit)
    : m_what(std::move(what)), m_limit(limit), m_deadline(limit)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { giveUp(); });
    m_timer.start(limit);
}

void Patience::check() const
{
    if (m_deadline.hasExpired())
        giveUp();
}

void Patience::giveUp() const
{
    // duration_cast drops the fraction, so a limit of 1500 ms is reported as 1 s.
    failRun(
        u"gave up after %1 s waiting for %2"_s.arg(std::chrono::duration_cast<std::chrono::seconds>(m_limit).count())
            .arg(m_what));
}

} // namespace velto::bench
