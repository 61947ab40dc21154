#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <optional>

namespace velto {

class BusyRing;

// The capture tab's main action: a full-width accent button 54 high with an optional icon before
// its label, or a turning ring in its place while the step runs. Disabled, it takes the theme's
// disabled colours.
class CapturePrimaryButton : public Pressable
{
    Q_OBJECT

public:
    CapturePrimaryButton(const QString &label, std::optional<Icon> icon, QWidget *parent = nullptr);

    void setLoading(bool loading);
    // Takes `trailing` into the button, 8 after the label, centred with it.
    void setTrailing(QWidget *trailing);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] bool hasLead() const { return m_loading || m_icon.has_value(); }
    [[nodiscard]] double leadWidth() const;
    // The width of everything centred on the button: the ring or icon, the label, the trailing view.
    [[nodiscard]] double contentWidth() const;
    void placeTrailing();

    std::optional<Icon> m_icon;
    BusyRing *m_ring;
    QWidget *m_trailing = nullptr;
    bool m_loading = false;
};

} // namespace velto
