#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// The calendar bar's switch of free-day mode: a sun and "비는 날" on a pill, in the free colours
// while active, on the chip colour otherwise.
class FreeDayButton : public Pressable
{
    Q_OBJECT

public:
    explicit FreeDayButton(bool active, QWidget *parent = nullptr);

    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    bool m_active;
};

} // namespace velto
