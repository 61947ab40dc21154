#pragma once

#include <QWidget>

namespace velto {

class BusyRing;

// A turning circle in the primary colour, centred in its space, while a month is on its way.
class LoadingCircle : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingCircle(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BusyRing *m_ring;
};

} // namespace velto
