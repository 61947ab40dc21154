#pragma once

#include "theme/elevation.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// The round capture button in the middle of the bottom bar, raised further while its tab is
// selected.
class CaptureButton final : public Pressable
{
    Q_OBJECT

public:
    static constexpr int diameter = 48;

    explicit CaptureButton(QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // How high it stands: lifted while selected, resting otherwise.
    [[nodiscard]] int elevation() const { return m_selected ? elevations::liftedDisc : elevations::restingDisc; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
};

} // namespace velto
