#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// A round button, 40 pixels unless given another size, showing a 24-pixel icon in its middle in the
// text colour; its tooltip names it.
class IconButton : public Pressable
{
    Q_OBJECT

public:
    IconButton(Icon icon, const QString &tooltip, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Icon m_icon;
};

} // namespace velto
