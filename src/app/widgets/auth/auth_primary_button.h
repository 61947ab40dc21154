#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

class BusyRing;

// The main action of a signed-out page: a full-width accent button 54 high. Busy, it shows a
// turning ring in full colour and takes no presses; unavailable (nothing to do yet), it is faded.
class AuthPrimaryButton : public Pressable
{
    Q_OBJECT

public:
    explicit AuthPrimaryButton(const QString &label, QWidget *parent = nullptr);

    void setBusy(bool busy);
    void setAvailable(bool available);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateEnabled();

    BusyRing *m_ring;
    bool m_busy = false;
    bool m_available = true;
};

} // namespace velto
