#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/frame/page.h"

#include <optional>

namespace velto {

namespace state {
class Container;
}

class CaptureController;

// The capture tab of a signed-in user: the consent, the pictures to read, the reading and what
// it found, drawn afresh from the controller's view model on every change.
class CaptureScreen : public Page
{
    Q_OBJECT

public:
    explicit CaptureScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] CaptureController &controller() const { return *m_controller; }

private:
    void redraw();
    // Moves the highlight on the cards shown, when nothing else changed.
    [[nodiscard]] bool onlyHighlightMoved(const CaptureVm &vm) const;
    [[nodiscard]] QWidget *topBarFor(const CaptureVm &vm) const;
    [[nodiscard]] QWidget *viewFor(const CaptureVm &vm);

    CaptureController *m_controller;
    QWidget *m_shown = nullptr;
    std::optional<CaptureVm> m_drawn;
};

} // namespace velto
