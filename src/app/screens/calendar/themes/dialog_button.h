#pragma once

#include "theme/theme_color.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// One of a dialog's two equal buttons at its foot: a rounded fill with a bold label. Disabled it
// fades to 40 % and takes no press.
class DialogButton : public Pressable
{
    Q_OBJECT

public:
    static constexpr int buttonHeight = 46;

    // Without an ink the label takes the ink that reads on the fill.
    DialogButton(const QString &label, ThemeColor fill, std::optional<ThemeColor> ink, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemeColor m_fill;
    std::optional<ThemeColor> m_ink;
};

} // namespace velto
