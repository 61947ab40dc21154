#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"
#include "widgets/motion/animated.h"

namespace velto {

// One segment of the day mode toggle: at least 44 pixels square; selected, a card with its icon
// and label in the accent colour, otherwise its icon alone in the muted ink. Glides between the
// two in 160 ms.
class DayModeSegment final : public Pressable
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 11;

    DayModeSegment(Icon icon, const QString &label, const QString &accessibleLabel, bool selected,
                   QWidget *parent = nullptr);

    void setSelected(bool selected);
    // 0 unselected to 1 selected, as drawn now.
    [[nodiscard]] double selection() const { return m_selection.value(); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // The look moved a step between selected and not.
    void selectionStepped();

protected:
    // Selection is the owner's to set.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] double widthAt(double selection) const;

    Icon m_icon;
    Animated<double> m_selection;
};

} // namespace velto
