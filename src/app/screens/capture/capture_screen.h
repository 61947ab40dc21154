#pragma once

#include "capture_actions.h"
#include "capture_pictures.h"
#include "providers/capture/capture_notifier.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

namespace velto {

namespace state {
class Container;
}

class KeyedItem;
class KeyedList;

// The capture tab of a signed-in user: the consent, the pictures to read, the reading and what
// it found. Each phase's view is made once and follows the capture state's view model in place.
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
    // The narrow layout's top bar, made again only when what it shows changes.
    [[nodiscard]] KeyedItem topBarFor(const CaptureVm &vm);
    [[nodiscard]] QWidget *reviewBar(const CaptureVm &vm);
    // The held pictures large.
    ScreenAction openImages();
    // The view of `vm`'s phase, keyed by it: made when the phase starts, brought up to date after.
    [[nodiscard]] KeyedItem viewFor(const CaptureVm &vm, bool wide);

    state::Container &m_container;
    CaptureActions m_actions;
    CaptureVm m_vm;
    CapturePictures m_pictures;
    KeyedList *m_bar;
    KeyedList *m_view;
    // Whether a value was drawn yet, and in the wide layout.
    bool m_drawn = false;
    bool m_wide = false;
};

} // namespace velto
