#pragma once

#include "icons/icon.h"

#include <QAbstractButton>

namespace velto {

// A round 40-pixel button showing a 24-pixel icon in the text colour, with a soft tint while
// the pointer is over it.
class IconButton : public QAbstractButton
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
