#pragma once

#include "base/scheduler.h"
#include "capture_state.h"
#include "capture_vm.h"
#include "models/event.h"
#include "state/state.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// Messages for the message bar, in the order they are to follow the ones already there.
using CaptureNotes = QStringList;

// The capture tab's work: the pictures the user adds, their analysis one at a time within the
// daily quota, the candidates found with their selection, the theme for new events, saving, and
// the clipboard watch (asked at once and every 2 s while the phase is home). It lives while the
// tab watches it; work still under way when it goes ends without touching anything.
//
// Adding, analysis, saving and consent run one at a time (`busy`): asked while one runs, they do
// nothing, as does anything the phase does not allow. Each ends with what the user is to be told.
class CaptureNotifier final : public state::Notifier<CaptureState>
{
public:
    CaptureState build(state::Ref &ref) override;

    // Agrees to the analysis, then fetches the status again.
    [[nodiscard]] QCoro::Task<CaptureNotes> consent();
    // Fetches the status again (the unavailable view's retry).
    void retryStatus();
    // Pictures from the photo picker, as many as there is room for today.
    [[nodiscard]] QCoro::Task<CaptureNotes> pick();
    // Dropped files: only pictures, and only in the home phase.
    [[nodiscard]] QCoro::Task<CaptureNotes> drop(QStringList paths);
    // The clipboard's picture, in the home phase.
    [[nodiscard]] QCoro::Task<CaptureNotes> paste();
    void removeImage(int index);
    // Reads every held picture and lists what was found (or, finding nothing after a failure,
    // stays home with the error).
    [[nodiscard]] QCoro::Task<CaptureNotes> analyse();
    // Back to an empty home phase; whatever work under way would still bring is dropped.
    void reset();

    // Selection in the review, by the candidate's id.
    void toggle(const QString &candidateId);
    // The keyboard's toggle: the highlighted candidate, only when a tap on its card could mark
    // it (dated and not saved), so that nothing is ticked that saving would then leave out.
    void toggleHighlighted();
    void selectAll(bool selected);
    void highlight(std::optional<int> index);
    // The theme for new events; none saves them without one.
    void chooseTheme(std::optional<QString> themeId);
    // Saves every ticked, dated candidate not saved yet, as a new event: one stored under its id
    // meanwhile (an edit) is never replaced.
    [[nodiscard]] QCoro::Task<CaptureNotes> save();
    // The candidate as the event editor opens it (on today when it has no date).
    [[nodiscard]] std::optional<Event> eventToEdit(const QString &candidateId) const;
    // The editor stored the candidate's event: at once, not when the event list comes to hold
    // it, as a save meanwhile would take it again.
    void markSaved(const QString &candidateId);

private:
    [[nodiscard]] CaptureVm vm() const;
    void update(const std::function<void(CaptureState &)> &change);
    [[nodiscard]] QCoro::Task<CaptureNotes> addImages(QStringList paths, quint64 run);
    // Picked or dropped pictures: a failure of the source or of a picture is "사진을 불러오지 못했어요".
    [[nodiscard]] QCoro::Task<CaptureNotes> addFrom(QCoro::Task<QStringList> source);
    [[nodiscard]] QCoro::Task<QList<Event>> firstEventList();
    [[nodiscard]] QCoro::Task<> pollClipboard();

    Timer m_clipboardTimer;
};

// Autodisposed: the tab's pictures and findings go when the tab does.
extern const state::NotifierProvider<CaptureNotifier> captureProvider;

// What the capture views show: the notifier's state with the service, today's status and the
// themes. It keeps the event list loaded, so that duplicates are judged against it at once.
extern const state::Provider<CaptureVm> captureVmProvider;

} // namespace velto
