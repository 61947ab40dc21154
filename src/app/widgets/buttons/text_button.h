#pragma once

#include "theme/theme_color.h"
#include "widgets/buttons/leading_icon.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <QFont>

#include <optional>

namespace velto {

// A button that is only its label, in the theme's large label style and a colour of the theme; at
// least 44 × 44 unless told otherwise. Disabled, the label fades to 38 %.
class TextButton : public Pressable
{
    Q_OBJECT

public:
    TextButton(const QString &label, ThemeColor ink, QWidget *parent = nullptr);

    void setInk(ThemeColor ink);
    [[nodiscard]] const ThemeColor &ink() const { return m_ink; }
    // An icon of `size` before the label, in the label's colour.
    void setLeadingIcon(Icon icon, int size);
    void setWeight(QFont::Weight weight);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    ThemeColor m_ink;
    LeadingIcon m_icon;
    std::optional<QFont::Weight> m_weight;
};

} // namespace velto
