#pragma once

#include "segmented_look.h"
#include "widgets/desktop/pressable.h"
#include "widgets/motion/animated.h"

namespace velto {

// One segment of a SegmentedControl: chosen, a card in the surface colour with its icon and label
// in the chosen ink; otherwise its ink alone, gliding between the two. The control draws the card's
// shadow, which may fall outside the segment.
class Segment final : public Pressable
{
    Q_OBJECT

public:
    static constexpr int fixedHeight = 44;
    static constexpr double cornerRadius = 11;

    Segment(const SegmentedLook &look, const SegmentChoice &choice, bool chosen, QWidget *parent = nullptr);

    // Chosen or not is the owner's to say; the look glides there.
    void setChosen(bool chosen);
    // The colour of the dot it leads with, in the look that shows dots.
    void setDot(const QColor &color);
    // 0 unchosen to 1 chosen, as drawn now.
    [[nodiscard]] double selection() const { return m_selection.value(); }
    // Where the chosen card stands, in the segment's pixels.
    [[nodiscard]] QRectF cardBox() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The look moved a step between chosen and not.
    void selectionStepped();

protected:
    // Being chosen is the owner's to set.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont(bool chosen) const;
    // How much of the icon and of the label shows at `selection`, 0 to 1 each.
    [[nodiscard]] double iconShown(double selection) const;
    [[nodiscard]] double labelShown(double selection) const;
    // The width of the icon, the gap and the label together at `selection`, the label `label` wide.
    [[nodiscard]] double contentWidth(double selection, double label) const;
    [[nodiscard]] double widthAt(double selection) const;

    SegmentedLook m_look;
    Icon m_icon;
    QColor m_dot;
    Animated<double> m_selection;
};

} // namespace velto
