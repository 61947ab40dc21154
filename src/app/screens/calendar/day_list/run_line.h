#pragma once

#include "models/event.h"

#include <QWidget>

namespace velto {

class MinuteTicker;
class Scheduler;
class TextView;

// The bar under a running timed entry: how much of its planned length has run.
class RunProgress : public QWidget
{
    Q_OBJECT

public:
    explicit RunProgress(QWidget *parent = nullptr);

    void setValue(double value);
    [[nodiscard]] double value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
};

// A running or finished entry's line on its tile: "하는 중 · 12분째" with a glowing dot and, for a
// timed entry, how much of its length has run; "30분 했어요" once ended; nothing while idle. A
// running line counts on every 20 s.
class RunLine : public QWidget
{
    Q_OBJECT

public:
    RunLine(const Event &event, Scheduler &scheduler, QWidget *parent = nullptr);

    void setEvent(const Event &event);
    [[nodiscard]] QString text() const;

private:
    void refresh();

    Event m_event;
    QWidget *m_dot;
    TextView *m_text;
    RunProgress *m_progress;
    MinuteTicker *m_ticker;
};

// The minutes the entry has run by now (veltoNow), 0 when it never started.
[[nodiscard]] qint64 runMinutesNow(const Event &event);

} // namespace velto
