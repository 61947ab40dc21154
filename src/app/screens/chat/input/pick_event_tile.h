#pragma once

#include "models/event.h"
#include "models/event_theme.h"
#include "widgets/desktop/pressable.h"

#include <optional>

namespace velto {

class TextView;

// One event of the pick sheet: its colour dot, title, the theme's chip and the time, tinted with the
// theme's colour; pressed, it is the event to send.
class PickEventTile : public Pressable
{
    Q_OBJECT

public:
    PickEventTile(const Event &event, const std::optional<EventTheme> &theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QColor tint() const;

    std::optional<EventTheme> m_theme;
    QWidget *m_dot;
    QWidget *m_chip = nullptr;
};

// "하루 종일", or the start and end clock times.
[[nodiscard]] QString pickTimeText(const Event &event);

} // namespace velto
