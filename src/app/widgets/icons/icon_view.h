#pragma once

#include "icon.h"
#include "theme/app_theme.h"

#include <QWidget>

#include <functional>

namespace velto {

// An icon of a fixed size in a colour of the theme in force.
class IconView : public QWidget
{
    Q_OBJECT

public:
    using Color = std::function<QColor(const AppTheme &)>;

    IconView(Icon icon, int size, Color color, QWidget *parent = nullptr);

    [[nodiscard]] Icon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    Color m_color;
};

} // namespace velto
