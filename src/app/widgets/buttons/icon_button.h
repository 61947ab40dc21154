#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// How big an icon button is and what colour its icon takes.
struct IconButtonLook {
    int box = 40;
    int icon = 24;
    ThemeColor ink = &AppColorScheme::onSurface;
};

// A round button showing an icon, 40 pixels with a 24-pixel icon in the text colour unless its look
// says otherwise; its tooltip names it.
class IconButton : public Pressable
{
    Q_OBJECT

public:
    IconButton(Icon icon, const QString &tooltip, QWidget *parent = nullptr);
    IconButton(Icon icon, const QString &tooltip, IconButtonLook look, QWidget *parent = nullptr);

    // For a button that flips between two meanings, such as show and hide.
    void setIcon(Icon icon, const QString &tooltip);
    [[nodiscard]] Icon icon() const { return m_icon; }
    // A colour the design fixes, such as white on the photo viewer's black, in place of the look's ink.
    void setInk(const QColor &ink);
    [[nodiscard]] QSize sizeHint() const override { return {m_look.box, m_look.box}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    IconButtonLook m_look;
    QColor m_fixedInk;
};

} // namespace velto
