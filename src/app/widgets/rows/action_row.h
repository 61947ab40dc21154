#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <optional>

class QVBoxLayout;

namespace velto {

class TextView;

// How an action row stands where it is used: on a card of its own or bare in a sheet's list.
struct ActionRowLook {
    int height = 52;
    double radius = 12;
    int side = 12;
    int gap = 16;
    // The card under the row; none for a bare row.
    std::optional<ThemeColor> fill;
};

namespace actionRowLooks {

// An action in a sheet's list, under a divider.
inline constexpr ActionRowLook bare{};
// An action on a rounded card of the surface, as the menu sheets stack them.
inline constexpr ActionRowLook card{
    .height = 56, .radius = 16, .side = 18, .gap = 12, .fill = &AppColorScheme::surface};

} // namespace actionRowLooks

// One action a sheet offers: a full-width row with an icon and a bold label, both in the action's
// colour, and a muted line under the label when there is one to say. A label longer than the row
// ends in an ellipsis and shows whole as the row's tooltip.
class ActionRow : public Pressable
{
    Q_OBJECT

public:
    ActionRow(Icon icon, const QString &label, ThemeColor color, const ActionRowLook &look = actionRowLooks::bare,
              QWidget *parent = nullptr);

    // The line under the label; none takes it away.
    void setSubtitle(const std::optional<QString> &subtitle);
    [[nodiscard]] TextView *label() const { return m_label; }
    // Null until a subtitle is first given.
    [[nodiscard]] TextView *subtitle() const { return m_subtitle; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ActionRowLook m_look;
    Icon m_icon;
    ThemeColor m_color;
    TextView *m_label;
    QVBoxLayout *m_column;
    TextView *m_subtitle = nullptr;
};

} // namespace velto
