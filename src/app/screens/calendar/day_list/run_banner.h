#pragma once

#include "models/event.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace velto {

class MinuteTicker;
class Scheduler;
class TextView;

// "수영 하는 중 · 12분째" for the first running entry of the list, counted on every 20 s; no room
// at all while nothing runs.
class RunBanner : public QWidget
{
    Q_OBJECT

public:
    RunBanner(Scheduler &scheduler, QWidget *parent = nullptr);

    void setEvents(const QList<Event> &events);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    std::optional<Event> m_running;
    TextView *m_text;
    MinuteTicker *m_ticker;
};

} // namespace velto
