#pragma once

#include "theme/theme_color.h"
#include "widgets/icons/icon.h"

#include <QWidget>

#include <optional>

namespace velto {

class TextView;

// A small status pill under a room's preview: an optional icon and a one-line label, as wide as
// its content and never wider than its row.
class RoomTag : public QWidget
{
    Q_OBJECT

public:
    RoomTag(const QString &label, ThemeColor background, ThemeColor ink, std::optional<Icon> icon,
            QWidget *parent = nullptr);

    [[nodiscard]] QString label() const;

    // As wide as the whole label; narrower, the label is cut.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemeColor m_background;
    bool m_hasIcon;
    TextView *m_label;
};

} // namespace velto
