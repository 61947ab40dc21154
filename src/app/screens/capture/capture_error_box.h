#pragma once

#include <QWidget>

namespace velto {

// The last failed step's message on the theme's error colour (it has no container colour).
class CaptureErrorBox : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureErrorBox(const QString &message, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
