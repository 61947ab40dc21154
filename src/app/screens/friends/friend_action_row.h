#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

class TextView;

// One action of the friend sheet: a 56-px row on the surface with rounded corners, an icon and a
// bold label, both in the action's colour; a label longer than the row ends in an ellipsis.
class FriendActionRow : public Pressable
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;

    FriendActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    ThemeColor m_color;
    TextView *m_label;
};

} // namespace velto
