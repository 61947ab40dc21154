#pragma once

#include "category_pill_style.h"
#include "widgets/desktop/pressable.h"
#include "widgets/motion/animated.h"

#include <optional>

namespace velto {

// The rounded filter chip of a colour theme: a dot in the theme's colour, its name and an
// optional count, in the colours CategoryPillStyle gives. A tap reports clicked(); the owner
// decides what is selected. Changes of look glide over 160 ms.
class CategoryPill : public Pressable
{
    Q_OBJECT

public:
    static constexpr int tapHeight = 44;
    static constexpr int pillHeight = 36;
    static constexpr std::chrono::milliseconds glide{160};

    CategoryPill(const QString &label, std::optional<QColor> color, bool isAll, bool selected,
                 std::optional<int> count = std::nullopt, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setColor(const std::optional<QColor> &color);
    void setSelected(bool selected);
    void setCount(const std::optional<int> &count);

    [[nodiscard]] bool isSelected() const { return isChecked(); }
    // The style the pill shows now, partway through a glide.
    [[nodiscard]] CategoryPillStyle shownStyle() const { return m_style.value(); }
    // The pill inside the tap area.
    [[nodiscard]] QRectF pillRect() const;

    // Lets the pill be narrower than its label, which it then cuts with an ellipsis and shows
    // whole as its tooltip. A pill takes its label's width otherwise.
    void setShrinkable(bool shrinkable);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] CategoryPillStyle resolvedStyle() const;
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QFont countFont() const;
    [[nodiscard]] QString countText() const;
    // The width of all but the label: the padding, the dot and the count.
    [[nodiscard]] double widthBesideLabel() const;
    // The label as the pill's width lets it be shown.
    [[nodiscard]] QString shownLabel() const;
    void showWholeLabelWhenCut();
    // New inputs: a new target for the look, a new size, a new name for assistive technology.
    void restyle();

    std::optional<QColor> m_color;
    bool m_isAll;
    bool m_shrinkable = false;
    std::optional<int> m_count;
    Animated<CategoryPillStyle> m_style;
    Animated<QColor> m_dot;
};

} // namespace velto
