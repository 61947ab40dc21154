#pragma once

#include <QWidget>

namespace velto {

// A short warning on a faint highlight, led by an information mark.
class CaptureNotice : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureNotice(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
