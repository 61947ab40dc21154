#pragma once

#include "base/scheduler.h"
#include "capture_vm.h"
#include "images/image_processor.h"
#include "models/capture_error.h"
#include "models/capture_item.h"
#include "models/event.h"
#include "services/capture/capture_service.h"
#include "services/capture/clipboard_images.h"
#include "state/state.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// The capture tab's work, without widgets: the pictures the user adds, their analysis one at a
// time within the daily quota, the candidates found with their selection, the theme for new
// events, saving, and the clipboard watch. The screen makes one while the tab is shown and
// drops it when the tab goes; operations still waiting then end without touching anything.
//
// Views read `vm()` and draw it again on `changed`; `toast` texts go to the message bar after
// the ones already there. Adding, analysis, saving and consent run one at a time (`busy`): asked
// while one runs, they do nothing, as does anything the phase does not allow.
class CaptureController final : public QObject
{
    Q_OBJECT

public:
    // Opens the calendar's editor on `day` with `event`, ending when it closes with whether it
    // stored the event; the editor saves or drops the event itself. The controller keeps its own
    // copy while one runs.
    using EventEditor = std::function<QCoro::Task<bool>(QDate day, Event event)>;

    // The container outlives the controller. The clipboard is asked once now and every 2 s on
    // the container's scheduler while the phase is home.
    explicit CaptureController(state::Container &container, QObject *parent = nullptr);
    ~CaptureController() override;

    void setEventEditor(EventEditor editor) { m_editor = std::move(editor); }

    [[nodiscard]] CaptureVm vm() const;

    // Agrees to the analysis, then fetches the status again.
    void consent();
    // Fetches the status again (the unavailable view's retry).
    void retryStatus();
    // Pictures from the photo picker, as many as there is room for today.
    void pick();
    // Dropped files: only pictures, and only in the home phase.
    void drop(const QStringList &paths);
    // The clipboard's picture, in the home phase.
    void paste();
    void removeImage(int index);
    // Reads every held picture and lists what was found (or, finding nothing after a failure,
    // stays home with the error).
    void startAnalysis();
    // Back to an empty home phase; whatever an operation under way would still bring is dropped.
    void reset();

    // Selection in the review, by the candidate's id.
    void toggle(const QString &candidateId);
    // The keyboard's toggle: the highlighted candidate, only when a tap on its card could mark
    // it (dated and not saved), so that nothing is ticked that saving would then leave out.
    void toggleHighlighted();
    void selectAll(bool selected);
    void highlight(std::optional<int> index);
    // A box on a picture was tapped: highlights its candidate even when it is highlighted.
    void tapMarker(int index);
    // The theme for new events; none saves them without one.
    void chooseTheme(std::optional<QString> themeId);
    // Saves every ticked, dated candidate not saved yet, as a new event: one stored under its id
    // meanwhile (an edit) is never replaced.
    void save();
    // Opens the event editor on the candidate (on today when it has no date); the candidate is
    // saved once the editor says it stored it.
    void edit(const QString &candidateId);

Q_SIGNALS:
    void changed();
    void toast(const QString &text);

private:
    [[nodiscard]] int remaining() const;
    [[nodiscard]] int room() const;
    [[nodiscard]] std::optional<QString> themeId() const;
    [[nodiscard]] bool current(quint64 run) const { return run == m_run; }
    void setBusy(bool busy);
    [[nodiscard]] bool isSaved(const QString &candidateId) const;
    void markSaved(const QString &candidateId);

    [[nodiscard]] QCoro::Task<> addImages(QStringList paths, quint64 run);
    // Picked or dropped pictures: a failure of the source or of a picture is "사진을 불러오지 못했어요".
    [[nodiscard]] QCoro::Task<> addFrom(QCoro::Task<QStringList> source);
    [[nodiscard]] static QCoro::Task<QStringList> given(QStringList paths);
    [[nodiscard]] QCoro::Task<> pasteImage();
    [[nodiscard]] QCoro::Task<> analyse();
    [[nodiscard]] QCoro::Task<QList<Event>> firstEventList();
    [[nodiscard]] QCoro::Task<> saveItems(QList<CaptureCandidate> targets);
    [[nodiscard]] QCoro::Task<> editItem(Event event);
    [[nodiscard]] QCoro::Task<> agree();
    [[nodiscard]] QCoro::Task<> pollClipboard();

    state::Container &m_container;
    std::shared_ptr<ClipboardImages> m_clipboard;
    EventEditor m_editor;

    std::shared_ptr<CaptureService> m_service;
    state::AsyncValue<CaptureStatus> m_status = state::AsyncValue<CaptureStatus>::loading();
    QList<EventTheme> m_themes;
    state::AsyncValue<QList<Event>> m_events = state::AsyncValue<QList<Event>>::loading();

    CapturePhase m_phase = CapturePhase::home;
    QList<QByteArray> m_images;
    QList<CaptureItem> m_items;
    std::optional<QString> m_error;
    bool m_busy = false;
    int m_readCount = 0;
    bool m_themeChosen = false;
    std::optional<QString> m_chosenThemeId;
    std::optional<int> m_highlight;
    bool m_clipboardHasImage = false;
    // Grows with every reset, so that an operation begun before one drops what it would bring.
    quint64 m_run = 0;
    Timer m_clipboardTimer;
};

} // namespace velto
