#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"
#include "widgets/motion/animated.h"

namespace velto {

// One segment of the visibility picker, at least 44 px high: selected, a card in the surface colour
// with its icon and label in the accent colour at weight 800; otherwise transparent, in the soft
// ink at weight 500. Glides between the two in 120 ms.
class VisibilitySegment final : public Pressable
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 11;

    VisibilitySegment(Icon icon, const QString &label, bool selected, QWidget *parent = nullptr);

    void setSelected(bool selected);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    // Selection is the owner's to set.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont(bool selected) const;

    Icon m_icon;
    Animated<double> m_selection;
};

} // namespace velto
