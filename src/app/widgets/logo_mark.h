#pragma once

#include <QWidget>

namespace velto {

// The program's logo: two overlapping discs, gold and blue, with their lens in a warm blend.
// `size` is its height; it is half as wide again.
class LogoMark : public QWidget
{
    Q_OBJECT

public:
    explicit LogoMark(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
