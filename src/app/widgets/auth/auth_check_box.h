#pragma once

#include "widgets/motion/animated.h"

#include <QWidget>

namespace velto {

// The square check box of the signed-out pages. It takes no presses: the row around it does.
class AuthCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit AuthCheckBox(int size, QWidget *parent = nullptr);

    void setChecked(bool checked);
    [[nodiscard]] bool isChecked() const { return m_checked; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checked = false;
    // 0 unchecked to 1 checked.
    Animated<double> m_fill;
};

} // namespace velto
