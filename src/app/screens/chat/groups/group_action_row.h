#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <optional>

namespace velto {

class TextView;

// One action of the group info sheet: a full-width row with an icon and a bold label in the
// action's colour, and a muted line under the label when there is one to say.
class GroupActionRow : public Pressable
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 52;

    GroupActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent = nullptr);

    // The line under the label; none takes it away.
    void setSubtitle(const std::optional<QString> &subtitle);
    [[nodiscard]] TextView *subtitle() const { return m_subtitle; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Icon m_icon;
    ThemeColor m_color;
    TextView *m_label;
    TextView *m_subtitle;
};

} // namespace velto
