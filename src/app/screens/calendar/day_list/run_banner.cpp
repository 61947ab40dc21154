/*
 * Shows one line about a running entry and hides itself otherwise. setEvents() copies the entry
 * into m_running and switches the ticker; refresh() then works out visibility and text from that
 * copy, at once and on each tick. The minutes therefore move on by themselves, while a changed or
 * stopped entry needs another setEvents().
 */
#include "run_banner.h"

#include "minute_ticker.h"
#include "run_line.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDot = 9;

class BannerDot final : public QWidget
{
public:
    explicit BannerDot(QWidget *parent) : QWidget(parent) { setFixedSize(kDot, kDot); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(velto(this).positive);
        painter.drawEllipse(QRectF(rect()));
    }
};

} // namespace

RunBanner::RunBanner(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent),
      m_text(new TextView({}, {&AppTextTheme::labelLarge, &VeltoColors::positiveInk, std::nullopt, QFont::Bold})),
      m_ticker(new MinuteTicker(scheduler, this, [this] { refresh(); }))
{
    setObjectName(u"run-banner"_s);
    m_text->setObjectName(u"run-banner-text"_s);
    m_text->setElided(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(8);
    row->addWidget(new BannerDot(this));
    row->addWidget(m_text, 1);
    // An explicit hide() keeps the banner from appearing together with its parent before
    // setEvents() has found a running entry.
    hide();
}

void RunBanner::setEvents(const QList<Event> &events)
{
    const auto running = std::find_if(events.begin(), events.end(),
                                      [](const Event &event) { return event.runState() == EventRunState::running; });
    // end() must not be dereferenced, so it becomes an empty optional. The entry is copied because
    // the ticks need it after the caller's list may be gone.
    m_running = running == events.end() ? std::nullopt : std::optional<Event>(*running);
    // Going from one running entry to another leaves the timer as it is; refresh() shows the new
    // entry now instead of at the next tick.
    m_ticker->setActive(m_running.has_value());
    refresh();
}

QString RunBanner::text() const
{
    return m_text->text();
}

void RunBanner::refresh()
{
    setVisible(m_running.has_value());
    // When nothing runs, the last text stays behind the hidden banner, so text() alone does not
    // tell whether an entry is running.
    if (m_running)
        m_text->setText(u"%1 하는 중 · %2분째"_s.arg(m_running->title).arg(runMinutesNow(*m_running)));
}

void RunBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(velto(this).positive, 0.14));
    painter.drawRoundedRect(QRectF(rect()), 14, 14);
}

} // namespace velto
