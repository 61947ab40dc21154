#pragma once

#include "capture_actions.h"
#include "capture_pictures.h"
#include "providers/capture/capture_notifier.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <optional>

namespace velto {

namespace state {
class Container;
}

class CaptureReviewView;
class CaptureWideView;

// The capture tab of a signed-in user: the consent, the pictures to read, the reading and what
// it found, drawn from the capture state's view model on every change.
class CaptureScreen : public Page
{
    Q_OBJECT

public:
    explicit CaptureScreen(state::Container &container, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    [[nodiscard]] CaptureNotifier &capture() const;
    [[nodiscard]] CaptureActions actions();
    // Ends `work` by telling the user what came of it, after the messages already shown: a run
    // can end with two.
    ScreenAction tell(QCoro::Task<CaptureNotes> work);
    // The calendar's editor on the candidate; it is saved once the editor stored it.
    ScreenAction edit(QString candidateId);
    // Whether the window and the room the tab has call for the wide layout of `vm`.
    [[nodiscard]] bool wideFor(const CaptureVm &vm) const;
    [[nodiscard]] QWidget *topBarFor(const CaptureVm &vm);
    // The held pictures large.
    ScreenAction openImages();
    [[nodiscard]] QWidget *viewFor(const CaptureVm &vm);

    state::Container &m_container;
    CaptureActions m_actions;
    CaptureVm m_vm;
    CapturePictures m_pictures;
    QWidget *m_shown = nullptr;
    // The wide layout while it is shown; it keeps its own state across models.
    CaptureWideView *m_wide = nullptr;
    // The narrow review while it is shown.
    CaptureReviewView *m_review = nullptr;
    std::optional<CaptureVm> m_drawn;
};

} // namespace velto
