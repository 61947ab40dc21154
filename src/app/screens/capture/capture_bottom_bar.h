#pragma once

#include <QWidget>

namespace velto {

// The bar fixed under a capture view: the page's background below a thin line, holding the
// view's main action.
class CaptureBottomBar : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureBottomBar(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
