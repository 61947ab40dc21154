#pragma once

#include <QWidget>

namespace velto {

// What covers the capture tab while files are dragged over it: the surface, faded, saying that
// letting go adds them. It takes no pointer, so the drag goes on to the tab beneath.
class CaptureDropOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureDropOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
