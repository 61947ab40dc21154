#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// One action of the friend sheet: a 56-px row on the surface with rounded corners, an icon and a
// bold label, both in the action's colour.
class FriendActionRow : public Pressable
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;

    FriendActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    Icon m_icon;
    ThemeColor m_color;
};

} // namespace velto
