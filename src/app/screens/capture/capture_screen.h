#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/capture/capture_pictures.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <optional>

namespace velto {

namespace state {
class Container;
}

class CaptureController;
class CaptureWideView;

// The capture tab of a signed-in user: the consent, the pictures to read, the reading and what
// it found, drawn afresh from the controller's view model on every change.
class CaptureScreen : public Page
{
    Q_OBJECT

public:
    explicit CaptureScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] CaptureController &controller() const { return *m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    // Whether the window and the room the tab has call for the wide layout of `vm`.
    [[nodiscard]] bool wideFor(const CaptureVm &vm) const;
    [[nodiscard]] QWidget *topBarFor(const CaptureVm &vm);
    // The held pictures large.
    ScreenAction openImages();
    [[nodiscard]] QWidget *viewFor(const CaptureVm &vm);

    CaptureController *m_controller;
    CapturePictures m_pictures;
    QWidget *m_shown = nullptr;
    // The wide layout while it is shown; it keeps its own state across models.
    CaptureWideView *m_wide = nullptr;
    std::optional<CaptureVm> m_drawn;
};

} // namespace velto
