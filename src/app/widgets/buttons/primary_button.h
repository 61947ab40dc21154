#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <optional>

namespace velto {

class BusyRing;

// The main action of a page: an accent button 54 high, its label centred with an optional icon
// before it and an optional view after it, at least 200 wide. Busy, a turning ring stands before
// the label in the icon's place, the colours stay full (the button is working, not unavailable)
// and it takes no presses; unavailable (nothing to do yet), it is faded.
class PrimaryButton : public Pressable
{
    Q_OBJECT

public:
    explicit PrimaryButton(const QString &label, std::optional<Icon> icon = std::nullopt, QWidget *parent = nullptr);

    void setBusy(bool busy);
    void setAvailable(bool available);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // Takes `trailing` into the button, 8 after the label, centred with it.
    void setTrailing(QWidget *trailing);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateEnabled();
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] bool hasLead() const { return m_busy || m_icon.has_value(); }
    [[nodiscard]] double leadWidth() const;
    // The width of everything centred on the button: the ring or icon, the label, the trailing view.
    [[nodiscard]] double contentWidth() const;
    void placeTrailing();

    std::optional<Icon> m_icon;
    BusyRing *m_ring;
    QWidget *m_trailing = nullptr;
    bool m_busy = false;
    bool m_available = true;
};

} // namespace velto
