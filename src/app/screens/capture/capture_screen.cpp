/*
 * Turns each value of the capture view model into one keyed item for the top bar and one for the
 * view below it. The watcher stores the value in m_vm and calls redraw(), which picks the wide or
 * narrow layout and asks topBarFor() and viewFor() for the items. Input goes the other way: the
 * views get m_actions, whose callbacks call the notifier, and the resulting state comes back
 * through the watcher. Work that ends with messages for the user passes through tell().
 */
#include "capture_screen.h"

#include "capture_consent_view.h"
#include "capture_found_title.h"
#include "capture_images_dialog.h"
#include "capture_pick_view.h"
#include "capture_piece.h"
#include "capture_quota_pill.h"
#include "capture_review_view.h"
#include "capture_thumb.h"
#include "capture_unavailable_view.h"
#include "capture_wide_view.h"
#include "screens/calendar/editor/event_editor.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/page_top_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kQuotaInset = 16;
constexpr double kReviewTitleSize = 21;

// The bar's last action keeps clear of the window's edge.
QWidget *inset(QWidget *action)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, kQuotaInset, 0);
    line->addWidget(action);
    return box;
}

// The view keyed `key` for a phase: made by `make(vm)` as the phase starts, and while it lasts the
// same view brought up to date from each value.
template <typename View, typename Make>
[[nodiscard]] KeyedItem following(QString key, const CaptureVm &vm, Make make)
{
    // The cast gives null when there is no earlier view or it is of another type, and only then is
    // one made. setVm() runs in both cases, so a view has to accept it straight after being
    // constructed.
    return KeyedItem(std::move(key), vm, [make = std::move(make)](const CaptureVm &shown, QWidget *previous) {
        View *view = qobject_cast<View *>(previous);
        if (view == nullptr)
            view = make(shown);
        view->setVm(shown);
        return view;
    });
}
} // namespace

// actions() runs while later members are not yet constructed. That works because its callbacks
// only capture this and touch nothing until they are called.
CaptureScreen::CaptureScreen(state::Container &container, QWidget *parent)
    : Page(parent), m_container(container), m_actions(actions()), m_bar(new KeyedList), m_view(new KeyedList)
{
    setObjectName(u"capture-screen"_s);
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_view, 1);
    // Watching starts last, since redraw() fills m_bar and m_view and both must be in place for
    // the first value.
    container.watcher(this)->watch(captureVmProvider, [this](const CaptureVm &vm) {
        m_vm = vm;
        redraw();
    });
}

CaptureNotifier &CaptureScreen::capture() const
{
    return m_container.notifier(captureProvider);
}

CaptureActions CaptureScreen::actions()
{
    // Calls that return notes go through tell(), which waits for them and shows them. The others
    // call the notifier directly and have nothing to report.
    return {.consent = [this] { tell(capture().consent()); },
            .retryStatus = [this] { capture().retryStatus(); },
            .pick = [this] { tell(capture().pick()); },
            .drop = [this](const QStringList &paths) { tell(capture().drop(paths)); },
            .paste = [this] { tell(capture().paste()); },
            .removeImage = [this](int index) { capture().removeImage(index); },
            .analyse = [this] { tell(capture().analyse()); },
            .reset = [this] { capture().reset(); },
            .toggle = [this](const QString &id) { capture().toggle(id); },
            .toggleHighlighted = [this] { capture().toggleHighlighted(); },
            .selectAll = [this](bool selected) { capture().selectAll(selected); },
            .highlight = [this](std::optional<int> index) { capture().highlight(index); },
            .chooseTheme = [this](std::optional<QString> themeId) { capture().chooseTheme(std::move(themeId)); },
            .save = [this] { tell(capture().save()); },
            .edit = [this](const QString &id) { edit(id); }};
}

// The task is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once the calling callback returned.
ScreenAction CaptureScreen::tell(QCoro::Task<CaptureNotes> work)
{
    const CaptureNotes notes = co_await std::move(work);
    // Looked up only after the wait, when the notes are there to show. Without a message bar they
    // are dropped.
    MessageBar *bar = MessageBar::of(this);
    for (const QString &note : notes) {
        if (bar != nullptr)
            bar->enqueue(note);
    }
}

// The id is a copy because it is needed again after the editor closes, when the caller's string
// may be gone.
ScreenAction CaptureScreen::edit(QString candidateId)
{
    const std::optional<Event> event = capture().eventToEdit(candidateId);
    if (!event)
        co_return;
    auto editing = showEventEditor(this, event->startAt.date(), *event);
    const std::optional<EditorEnd> end = co_await std::move(editing);
    // Any other end, such as no result at all, leaves the candidate unsaved.
    if (end == EditorEnd::stored)
        capture().markSaved(candidateId);
}

KeyedItem CaptureScreen::topBarFor(const CaptureVm &vm)
{
    if (vm.phase == CapturePhase::review) {
        // The two counts decide whether the bar is made again: ticking a card changes neither, so
        // the bar stays. The callback holds its own copy of the view model, so it does not depend
        // on the caller's reference.
        return capturePiece(u"review-bar"_s, std::pair(vm.items.size(), vm.images.size()),
                            [this, vm] { return reviewBar(vm); });
    }
    // Empty until the status is known and consent given, which leaves the bar without a pill.
    // Going from 3 to 2 left changes this value and so makes a new bar, as the pill cannot be
    // updated.
    std::optional<std::pair<int, int>> quota;
    if (vm.status && vm.status->consented)
        quota.emplace(vm.remaining(), vm.status->dailyLimit);
    return capturePiece(u"bar"_s, quota, [quota] {
        auto *bar = new PageTopBar(u"캡처 등록"_s);
        if (quota)
            bar->addAction(inset(new CaptureQuotaPill(quota->first, quota->second)));
        return bar;
    });
}

QWidget *CaptureScreen::reviewBar(const CaptureVm &vm)
{
    auto *bar = new PageTopBar(u"찾은 일정 %1개"_s.arg(vm.items.size()));
    bar->setTitlePiece(new CaptureFoundTitle(int(vm.items.size()), kReviewTitleSize));
    auto *back = new IconButton(Icon::arrowBack, u"처음으로"_s);
    back->setObjectName(u"capture-reset"_s);
    connect(back, &QAbstractButton::clicked, this, m_actions.reset);
    bar->addLeading(back);
    // Without pictures there is nothing to open, so the bar has no thumbnail.
    if (!vm.images.isEmpty()) {
        auto *thumb = new CaptureThumb(m_pictures.imageOf(vm.images.first()));
        connect(thumb, &QAbstractButton::clicked, this, [this] { openImages(); });
        bar->addAction(inset(thumb));
    }
    return bar;
}

KeyedItem CaptureScreen::viewFor(const CaptureVm &vm, bool wide)
{
    // The order of the tests matters. The wide layout uses one key for all its phases, so its view
    // lasts across them. Review comes before the status tests and so does not depend on the
    // status. A failure counts only while there is no status, and the later tests read the status
    // because a missing one has already returned.
    if (wide) {
        return following<CaptureWideView>(
            u"wide"_s, vm, [this](const CaptureVm &) { return new CaptureWideView(m_actions, m_pictures); });
    }
    if (vm.phase == CapturePhase::review) {
        return following<CaptureReviewView>(
            u"review"_s, vm, [this](const CaptureVm &shown) { return new CaptureReviewView(shown, m_actions); });
    }
    if (!vm.status && vm.statusFailed)
        return KeyedItem(u"unavailable"_s, [this] { return new CaptureUnavailableView(m_actions.retryStatus); });
    if (!vm.status)
        return KeyedItem(u"loading"_s, [] { return loadingBox(0); });
    if (vm.status->consented) {
        return following<CapturePickView>(
            u"pick"_s, vm, [this](const CaptureVm &) { return new CapturePickView(m_actions, m_pictures); });
    }
    // The view is made with the limit and busy state of the first value; later values reach it
    // through setVm().
    return following<CaptureConsentView>(u"consent"_s, vm, [this](const CaptureVm &shown) {
        return new CaptureConsentView(shown.status->dailyLimit, shown.busy, m_actions.consent);
    });
}

ScreenAction CaptureScreen::openImages()
{
    // The list is complete before the dialog opens and is then handed over, so a later change of
    // m_vm does not alter what the dialog was given.
    QList<QImage> pictures;
    for (const QByteArray &bytes : m_vm.images)
        pictures.append(m_pictures.imageOf(bytes));
    auto showing = showCaptureImages(this, std::move(pictures));
    co_await std::move(showing);
}

bool CaptureScreen::wideFor(const CaptureVm &vm) const
{
    // Both widths count: the whole window's and the room this page has within it.
    return vm.showsWide(window()->width(), width());
}

void CaptureScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    // A resize can come before the first value, when there is nothing to draw. After that, only
    // crossing between narrow and wide redraws; other resizes are left to the layouts.
    if (m_drawn && wideFor(m_vm) != m_wide)
        redraw();
}

void CaptureScreen::redraw()
{
    const CaptureVm &vm = m_vm;
    // Done before the items below are built, as the bar and views take their images from
    // m_pictures.
    m_pictures.keepOnly(vm.images);
    m_drawn = true;
    // Stored before the lists change, because swapping or hiding widgets can resize the page and
    // resizeEvent() compares against m_wide.
    m_wide = wideFor(vm);
    // The wide layout has a header of its own.
    m_bar->setItems(m_wide ? QList<KeyedItem>() : QList<KeyedItem>{topBarFor(vm)});
    m_bar->setVisible(!m_wide);
    // Crossing between narrow and wide changes the key, so the view is replaced; within one key
    // the same view is brought up to date.
    m_view->setItems({viewFor(vm, m_wide)});
}

} // namespace velto
