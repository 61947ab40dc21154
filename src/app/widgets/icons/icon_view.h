#pragma once

#include "icon.h"
#include "theme/theme_color.h"

#include <QWidget>

#include <optional>

namespace velto {

// An icon of a fixed size in a colour of the theme in force.
class IconView : public QWidget
{
    Q_OBJECT

public:
    IconView(Icon icon, int size, ThemeColor color, QWidget *parent = nullptr);

    [[nodiscard]] Icon icon() const { return m_icon; }
    // A colour of the content (an entry's theme colour) in place of the theme's.
    void setInkColor(const std::optional<QColor> &color);
    [[nodiscard]] QColor inkColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    ThemeColor m_color;
    std::optional<QColor> m_ink;
};

} // namespace velto
