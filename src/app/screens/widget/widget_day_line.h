#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>
#include <QString>

#include <functional>

namespace velto {

class IconButton;
class TextView;

// One line of the card's day list: an event, or a birthday (no id, no check).
struct WidgetDayLineData {
    QString id; // empty on a birthday line
    QString title;
    QString subtitle;
    QString memo;
    QColor strip;
    bool done = false;
    bool checkable = false;

    friend bool operator==(const WidgetDayLineData &, const WidgetDayLineData &) = default;
};

// A card with a colour strip, the title and subtitle, the memo in two lines until it is pressed,
// and a check. Pressing the card opens the program; the check asks for the done flag to turn.
class WidgetDayLine : public Pressable
{
    Q_OBJECT

public:
    WidgetDayLine(const WidgetDayLineData &line, std::function<void()> open, std::function<void()> toggle,
                  QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggleMemo();

    WidgetDayLineData m_data;
    TextView *m_memo = nullptr;
    bool m_memoOpen = false;
};

} // namespace velto
