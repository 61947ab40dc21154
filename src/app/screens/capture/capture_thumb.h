#pragma once

#include "widgets/desktop/pressable.h"

#include <QImage>

namespace velto {

// The first held picture as a small portrait in the review's title bar, cropped from its top; a
// tap opens the pictures large.
class CaptureThumb : public Pressable
{
    Q_OBJECT

public:
    // A null `picture`: a plain box.
    explicit CaptureThumb(QImage picture, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {34, 44}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace velto
