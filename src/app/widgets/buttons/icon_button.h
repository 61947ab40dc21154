#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <QColor>

#include <optional>

namespace velto {

// A round button showing an icon alone, 40 pixels with a 24-pixel icon in the text colour unless
// its look says otherwise; its tooltip names it.
class IconButton : public Pressable
{
    Q_OBJECT

public:
    struct Look {
        int size = 40;
        int iconSize = 24;
        ThemeColor ink = &AppColorScheme::onSurface;
        // A colour of the content (an entry's theme colour) in place of the theme's ink.
        std::optional<QColor> inkColor;
        // A disc behind the icon; none: the icon alone.
        std::optional<ThemeColor> fill;
        // The ink that reads on the fill, dark or white, in place of `ink`.
        bool inkOnFill = false;
    };

    IconButton(Icon icon, const QString &tooltip, QWidget *parent = nullptr);
    IconButton(Icon icon, const QString &tooltip, Look look, QWidget *parent = nullptr);

    void setIcon(Icon icon);
    [[nodiscard]] Icon icon() const { return m_icon; }
    // A new name, as tooltip and for assistive technology.
    void setTip(const QString &tooltip);
    void setInkColor(const std::optional<QColor> &color);
    // The colour the icon is drawn in.
    [[nodiscard]] QColor ink() const;

    [[nodiscard]] QSize sizeHint() const override { return {m_look.size, m_look.size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    Look m_look;
};

} // namespace velto
