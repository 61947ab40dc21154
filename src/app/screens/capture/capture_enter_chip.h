#pragma once

#include <QWidget>

namespace velto {

// "Enter" in a small key cap, after the label of the button that Enter presses.
class CaptureEnterChip : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureEnterChip(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont capFont() const;
};

} // namespace velto
