#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <QFont>

#include <optional>

namespace velto {

// A filled or outlined button with round ends (or corners of a given radius): its label,
// optionally an icon before it and a small widget after it (a count badge, a progress circle),
// centred together on the fill.
class StadiumButton : public Pressable
{
    Q_OBJECT

public:
    struct Look {
        ThemeColor fill = &AppColorScheme::primary;
        // None: the ink that reads on the fill (friendInk).
        std::optional<ThemeColor> ink = ThemeColor(&AppColorScheme::onPrimary);
        // A colour of the content (a chat look's accent) in place of the ink.
        std::optional<QColor> inkColor;
        // None: the theme's label weight.
        std::optional<QFont::Weight> weight;
        int padding = 24;
        // Disabled: the toolkit's grey fill and ink, or the same colours with the whole button at
        // this opacity.
        std::optional<double> disabledOpacity;
        // None: round ends.
        std::optional<double> cornerRadius;
        // Drawn before the label in the ink, at this size.
        std::optional<Icon> icon;
        int iconSize = 18;
        // Outlined: no fill, a 1 px line round the shape in the ink instead.
        bool outlined = false;

        friend bool operator==(const Look &, const Look &) = default;
    };

    StadiumButton(const QString &label, Look look, QWidget *parent = nullptr);

    // Takes `trailing` into the button after the label, 6 px apart, while it is not hidden.
    void setTrailing(QWidget *trailing);
    [[nodiscard]] QColor inkColor() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The trailing widget shown, hidden or asking for another size moves the label.
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] bool hasTrailing() const { return m_trailing != nullptr && !m_trailing->isHidden(); }
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] int contentWidth() const;
    [[nodiscard]] int leadingWidth() const;
    void placeTrailing();

    Look m_look;
    QWidget *m_trailing = nullptr;
};

} // namespace velto
