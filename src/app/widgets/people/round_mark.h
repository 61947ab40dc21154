#pragma once

#include "widgets/motion/animated.h"

#include <QWidget>

namespace velto {

// How a round mark is drawn: its fill, its border inside the circle and how much of the check
// shows.
struct RoundMarkLook {
    QColor fill;
    double borderWidth = 0;
    QColor border;
    double check = 0;

    friend bool operator==(const RoundMarkLook &, const RoundMarkLook &) = default;
};

[[nodiscard]] RoundMarkLook lerp(const RoundMarkLook &from, const RoundMarkLook &to, double t);

// The round selection mark of a pick list: empty with a faint border, or selected, either filled
// with the accent and a check or (ring style) a thick accent ring. Changes glide over 120 ms.
class RoundMark : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{120};

    RoundMark(bool selected, bool ringStyle, double size, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // The look for the state under the theme in force; shownLook() is the one drawn now.
    [[nodiscard]] RoundMarkLook lookFor(bool selected) const;
    [[nodiscard]] RoundMarkLook shownLook() const { return m_look.value(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    bool m_ringStyle;
    double m_size;
    Animated<RoundMarkLook> m_look;
};

} // namespace velto
