#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// A button that is only its label, in the theme's large label style and a colour of the theme; at
// least 44 × 44 unless told otherwise. Disabled, the label fades to 38 %.
class TextButton : public Pressable
{
    Q_OBJECT

public:
    TextButton(const QString &label, ThemeColor ink, QWidget *parent = nullptr);

    void setInk(ThemeColor ink);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    ThemeColor m_ink;
};

} // namespace velto
