#pragma once

#include <QWidget>

namespace velto {

// In place of the field of a room the user cannot write in: why, across the bottom.
class CannotSendBar : public QWidget
{
    Q_OBJECT

public:
    explicit CannotSendBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
