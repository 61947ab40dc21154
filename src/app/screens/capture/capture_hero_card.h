#pragma once

#include <QWidget>

namespace velto {

// The consent's picture: a sketched screenshot, a sparkle and the event card it turns into.
class CaptureHeroCard : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureHeroCard(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
