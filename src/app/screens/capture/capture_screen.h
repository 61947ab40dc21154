#pragma once

#include "widgets/frame/page.h"

namespace velto {

namespace state {
class Container;
}

class CaptureController;
struct CaptureVm;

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
    [[nodiscard]] QWidget *topBarFor(const CaptureVm &vm) const;
    [[nodiscard]] QWidget *viewFor(const CaptureVm &vm);

    CaptureController *m_controller;
    QWidget *m_shown = nullptr;
};

} // namespace velto
