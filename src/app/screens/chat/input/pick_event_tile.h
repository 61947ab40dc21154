#pragma once

#include "models/event.h"
#include "models/event_theme.h"
#include "widgets/desktop/pressable.h"
#include "widgets/motion/animated.h"

#include <optional>

namespace velto {

class TextView;

// One event of the pick sheet: its colour dot, title, the theme's chip and the time, tinted with the
// theme's colour; pressed, it is the event to send. Its fill glides to a new look's over `glide`.
class PickEventTile : public Pressable
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{200};

    PickEventTile(const Event &event, const std::optional<EventTheme> &theme, QWidget *parent = nullptr);

    // The fill drawn now, on its way to the look's.
    [[nodiscard]] QColor shownFill() const { return m_fill.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QColor tint() const;
    // The theme's colour faintly over the card colour, for the look in force.
    [[nodiscard]] QColor fillFor() const;
    // The chip's name and the fill in the theme's colour for the look in force.
    void applyTint();

    std::optional<EventTheme> m_theme;
    TextView *m_chipName = nullptr;
    Animated<QColor> m_fill;
};

// "하루 종일", or the start and end clock times.
[[nodiscard]] QString pickTimeText(const Event &event);

} // namespace velto
