#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

class BusyRing;

// The outlined button of the confirmation page, 54 high: its label, or a turning ring while the
// mail is being sent.
class ResendButton : public Pressable
{
    Q_OBJECT

public:
    explicit ResendButton(QWidget *parent = nullptr);

    void setSending(bool sending);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BusyRing *m_ring;
    bool m_sending = false;
};

} // namespace velto
