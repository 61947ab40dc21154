#pragma once

#include "theme/text_look.h"
#include "widgets/buttons/leading_icon.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// A text that acts as a button, in a look of its own and underlined or not. It is as big as its
// text and padding; a button that stands alone is given at least 44 × 44 by its caller.
class LinkButton : public Pressable
{
    Q_OBJECT

public:
    LinkButton(const QString &label, TextLook look, bool underlined, QWidget *parent = nullptr);

    // Extra space around the text that still takes presses.
    void setPadding(QMargins padding);
    // An icon in the text's colour just before it.
    void setLeadingIcon(Icon icon, int size);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    TextLook m_look;
    bool m_underlined;
    QMargins m_padding;
    LeadingIcon m_icon;
};

} // namespace velto
