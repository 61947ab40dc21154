#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// A round 40-pixel button showing a 24-pixel icon in the text colour; its tooltip names it.
class IconButton : public Pressable
{
    Q_OBJECT

public:
    IconButton(Icon icon, const QString &tooltip, QWidget *parent = nullptr);

    // A colour the design fixes, such as white on the photo viewer's black; the text colour by default.
    void setInk(const QColor &ink);
    void showIcon(Icon icon);

    [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
    QColor m_ink;
};

} // namespace velto
