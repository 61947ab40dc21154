#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// A white cross on a dark disc, laid over a picture to take it away; readable on any picture.
class PhotoCloseButton : public Pressable
{
    Q_OBJECT

public:
    PhotoCloseButton(int side, int iconSize, const QString &tooltip, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_side;
    int m_iconSize;
};

} // namespace velto
