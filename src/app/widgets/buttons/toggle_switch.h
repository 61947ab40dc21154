#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/motion/animated.h"

namespace velto {

// An on/off switch: a rounded track with a thumb that glides to the right and grows when on. It
// shows the value its owner gives and only asks for a change: a click, Space or Enter reports the
// other value through switched(), and the switch moves when the owner sets it, so an owner that
// refuses (or is busy) keeps it where it was. Read out as a checkable button with its state.
class ToggleSwitch : public Pressable
{
    Q_OBJECT

public:
    static constexpr QSize trackSize{52, 32};

    ToggleSwitch(bool on, const QString &accessibleName, QWidget *parent = nullptr);

    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return isChecked(); }
    // Where the thumb is drawn now: 0 at the off end, 1 at the on end.
    [[nodiscard]] double thumbPosition() const { return m_position.value(); }

    [[nodiscard]] QSize sizeHint() const override { return trackSize; }

Q_SIGNALS:
    void switched(bool wanted);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;

private:
    Animated<double> m_position;
};

} // namespace velto
