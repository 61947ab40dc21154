/*
 * Runs the capture tab as a small state machine: pictures are collected in the home phase, sent
 * one by one to the service while analyzing, and turned into items to pick, edit and save in
 * review. Views read a snapshot from vm() whenever changed() is emitted. The work runs in
 * coroutines that can outlast what started them: a QPointer tells them whether the controller
 * still exists, the run number whether reset() came in between, and m_busy keeps a second action
 * from starting meanwhile.
 */
#include "capture_controller.h"

#include "base/task_launcher.h"
#include "capture_providers.h"
#include "models/time_range.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

Q_LOGGING_CATEGORY(captureLog, "velto.capture")

constexpr auto kClipboardPoll = 2s;

// The first two are stored as the error that vm() carries; the others are sent as toasts.
const QString kLoadFailed = u"사진을 불러오지 못했어요"_s;
const QString kPasteFailed = u"붙여넣은 이미지를 읽지 못했어요"_s;
const QString kOnlyImages = u"이미지 파일만 올릴 수 있어요"_s;
const QString kNoClipboardImage = u"클립보드에 이미지가 없어요"_s;
const QString kSomeUnread = u"일부 캡처는 읽지 못했어요"_s;
const QString kSaveFailed = u"일정을 담지 못했어요. 다시 해 주세요"_s;

// The limit holds for one picture, while leftOut is the sum that analyse() builds over the
// pictures of a run.
[[nodiscard]] QString leftOutMessage(int leftOut)
{
    return u"사진 한 장에서 일정은 %1개까지만 가져와요. 나머지 %2개는 뺐어요"_s.arg(CaptureResult::maxCandidates)
        .arg(leftOut);
}

// Goes by the suffix alone, in any letter case: "a.JPG" passes, a name without a dot does not.
[[nodiscard]] bool isPictureFile(const QString &path)
{
    static const QStringList extensions{u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s, u"heic"_s, u"bmp"_s, u"gif"_s};
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= 0 && extensions.contains(path.mid(dot + 1).toLower());
}

// Quota and consent refusals would meet every later picture as well.
[[nodiscard]] bool endsTheRun(CaptureErrorKind kind)
{
    return kind == CaptureErrorKind::quotaExceeded || kind == CaptureErrorKind::consentRequired;
}

} // namespace

CaptureController::CaptureController(state::Container &container, QObject *parent)
    : QObject(parent), m_container(container), m_clipboard(container.read(clipboardImagesProvider))
{
    container.watcher(this)->watchAll(
        captureServiceProvider, captureStatusProvider, themesProvider, eventsProvider,
        [this](const std::shared_ptr<CaptureService> &service, const state::AsyncValue<CaptureStatus> &status,
               const state::AsyncValue<QList<EventTheme>> &themes, const state::AsyncValue<QList<Event>> &events) {
            // Themes are reduced to a plain list, but the events keep their loading state, because
            // firstEventList() must tell an empty list from one that has not come yet.
            m_service = service;
            m_status = status;
            m_themes = themes.latestOr({});
            m_events = events;
            Q_EMIT changed();
        });
    // Asked once right away, so that the first answer does not wait for the two-second timer.
    launchTask(pollClipboard(), this);
    m_clipboardTimer = container.scheduler().every(kClipboardPoll, [this] { launchTask(pollClipboard(), this); });
}

CaptureController::~CaptureController() = default;

// A failed status counts only while there is no value at all, so a refresh that fails over a known
// quota is not reported as a failure.
CaptureVm CaptureController::vm() const
{
    return {.hasService = m_service != nullptr,
            .status = m_status.latest(),
            .statusFailed = !m_status.hasValue() && m_status.hasError(),
            .phase = m_phase,
            .images = m_images,
            .items = m_items,
            .busy = m_busy,
            .error = m_error,
            .themes = m_themes,
            .themeId = themeId(),
            .readCount = m_readCount,
            .clipboardHasImage = m_clipboardHasImage,
            .highlight = m_highlight};
}

// An unknown status counts as nothing left, so pick() and paste() do nothing until the quota is
// known.
int CaptureController::remaining() const
{
    return m_status.latest() ? m_status.latest()->remaining() : 0;
}

// Can be negative: with 2 analyses remaining and 3 pictures held it is -1. Callers therefore test
// for <= 0.
int CaptureController::room() const
{
    return remaining() - int(m_images.size());
}

std::optional<QString> CaptureController::themeId() const
{
    // The flag is separate from the id because "no theme" is a valid choice: once the user chose,
    // an absent id must not fall back to the meeting theme. reset() leaves the choice in place.
    return m_themeChosen ? m_chosenThemeId : meetingThemeId(m_themes);
}

// Also announces the change, so fields set just before the call need no signal of their own.
void CaptureController::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT changed();
}

void CaptureController::consent()
{
    if (!m_service || m_busy)
        return;
    launchTask(agree(), this);
}

QCoro::Task<> CaptureController::agree()
{
    const QPointer<CaptureController> self(this);
    const std::shared_ptr<CaptureService> service = m_service;
    setBusy(true);
    std::optional<QString> failure;
    try {
        auto agreeing = service->setConsent(true);
        co_await std::move(agreeing);
        // Reached only when the service accepted the consent; the new status then arrives through
        // the watcher set up in the constructor.
        if (self)
            m_container.invalidate(captureStatusProvider);
    } catch (const CaptureException &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        // The user pressed a button that did nothing: say that the service let them down.
        qCWarning(captureLog, "consent failed: %s", error.what());
        failure = captureErrorMessage(CaptureErrorKind::unavailable);
    }
    if (!self)
        co_return;
    if (failure)
        Q_EMIT toast(*failure);
    setBusy(false);
}

void CaptureController::retryStatus()
{
    m_container.invalidate(captureStatusProvider);
}

// Normalises the files one after another and appends them to m_images. It emits no changed() and
// lets errors through; addFrom() and pasteImage() handle both. Pictures appended before a failing
// one stay.
QCoro::Task<> CaptureController::addImages(QStringList paths, quint64 run)
{
    const QPointer<CaptureController> self(this);
    // Taken once, before the waits. With 5 remaining and 2 pictures held, room is 3: of four paths
    // the first three are added, and the toast below names 5 as the limit.
    const int room = this->room();
    if (paths.isEmpty() || room <= 0)
        co_return;
    const std::shared_ptr<ImageProcessor> processor = m_container.read(imageProcessorProvider);
    // Every picture is encoded anew, so nothing of its metadata (a place, a camera) leaves.
    for (const QString &path : paths.first(std::min(qsizetype(room), paths.size()))) {
        auto normalising = processor->process(path);
        const ProcessedImage image = co_await std::move(normalising);
        // Checked after each wait: a picture that is ready only after reset() must not land in the
        // new run.
        if (!self || !current(run))
            co_return;
        m_images.append(image.photo);
    }
    if (room < paths.size())
        Q_EMIT toast(u"한 번에 최대 %1장까지 올릴 수 있어요"_s.arg(remaining()));
}

void CaptureController::pick()
{
    if (m_busy || room() <= 0)
        return;
    const std::shared_ptr<PhotoPicker> picker = m_container.read(photoPickerProvider);
    launchTask(addFrom(picker->pickFromLibrary()), this);
}

// A mixed drop keeps its pictures and passes over the rest without a word; the toast comes only
// when no picture is among the files.
void CaptureController::drop(const QStringList &paths)
{
    if (m_busy || m_phase != CapturePhase::home)
        return;
    QStringList pictures;
    std::ranges::copy_if(paths, std::back_inserter(pictures), isPictureFile);
    if (pictures.isEmpty()) {
        Q_EMIT toast(kOnlyImages);
        return;
    }
    launchTask(addFrom(given(pictures)), this);
}

// Wraps paths that are already known in a task, so that dropped files take the same way through
// addFrom() as picked ones.
QCoro::Task<QStringList> CaptureController::given(QStringList paths)
{
    co_return paths;
}

QCoro::Task<> CaptureController::addFrom(QCoro::Task<QStringList> source)
{
    const QPointer<CaptureController> self(this);
    // Noted before the source is awaited, so a reset while the user is still choosing makes the
    // chosen files count as belonging to the old run.
    const quint64 run = m_run;
    m_error.reset();
    setBusy(true);
    try {
        const QStringList paths = co_await std::move(source);
        if (self) {
            auto adding = addImages(paths, run);
            co_await std::move(adding);
        }
    } catch (const std::exception &error) {
        qCInfo(captureLog, "pictures could not be added: %s", error.what());
        // An error from before a reset would otherwise show up in the fresh run. Busy is cleared
        // below either way, since reset() leaves it set outside the analysis.
        if (self && current(run))
            m_error = kLoadFailed;
    }
    if (self)
        setBusy(false);
}

void CaptureController::paste()
{
    if (m_busy || m_phase != CapturePhase::home || room() <= 0)
        return;
    launchTask(pasteImage(), this);
}

QCoro::Task<> CaptureController::pasteImage()
{
    const QPointer<CaptureController> self(this);
    const quint64 run = m_run;
    // Held locally, because the temporary file has to be deleted through it even when the
    // controller is gone by then.
    const std::shared_ptr<ClipboardImages> clipboard = m_clipboard;
    // Busy from the start: a second paste while the clipboard is read would add the picture twice.
    setBusy(true);
    auto reading = clipboard->readToTempFile();
    const std::optional<QString> path = co_await std::move(reading);
    if (!self) {
        if (path) {
            auto removing = clipboard->deleteTemp(*path);
            co_await std::move(removing);
        }
        co_return;
    }
    if (!path) {
        Q_EMIT toast(kNoClipboardImage);
        setBusy(false);
        co_return;
    }
    m_error.reset();
    Q_EMIT changed();
    try {
        const QStringList pasted{*path};
        auto adding = addImages(pasted, run);
        co_await std::move(adding);
    } catch (const std::exception &error) {
        qCInfo(captureLog, "the pasted picture could not be read: %s", error.what());
        if (self && current(run))
            m_error = kPasteFailed;
    }
    // Reached whether or not the picture could be read, as the failure is caught above; the
    // temporary file is removed before the controller is looked at again.
    auto removing = clipboard->deleteTemp(*path);
    co_await std::move(removing);
    if (self)
        setBusy(false);
}

void CaptureController::removeImage(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    m_images.removeAt(index);
    Q_EMIT changed();
}

void CaptureController::startAnalysis()
{
    if (!m_service || m_busy || m_images.isEmpty())
        return;
    launchTask(analyse(), this);
}

// Analyses the pictures in order and keeps going past a failed one, unless its error would meet
// the later ones too. All waits are followed by a check of self and the run before members are
// touched.
QCoro::Task<> CaptureController::analyse()
{
    const QPointer<CaptureController> self(this);
    const quint64 run = m_run;
    const std::shared_ptr<CaptureService> service = m_service;
    // A copy, since reset() may empty m_images while a request is under way.
    const QList<QByteArray> images = m_images;
    m_error.reset();
    m_readCount = 0;
    m_phase = CapturePhase::analyzing;
    setBusy(true);

    QList<CaptureCandidate> found;
    int leftOut = 0;
    std::optional<CaptureErrorKind> firstError;
    for (qsizetype i = 0; i < images.size(); ++i) {
        bool stop = false;
        try {
            auto analysing = service->analyze(images[i], veltoNow());
            const CaptureResult result = co_await std::move(analysing);
            for (const CaptureCandidate &candidate : result.candidates)
                found.append(candidate.withImageIndex(int(i)));
            leftOut += result.leftOut;
        } catch (const CaptureException &error) {
            // The first error is the one kept. If the second of three pictures exceeds the quota,
            // the third is never sent, the candidates of the first still reach the review, and
            // m_readCount stays 1.
            firstError = firstError.value_or(error.kind());
            stop = endsTheRun(error.kind());
        } catch (const std::exception &error) {
            qCWarning(captureLog, "analysis failed: %s", error.what());
            firstError = firstError.value_or(CaptureErrorKind::unavailable);
        }
        if (!self)
            co_return;
        if (!current(run)) {
            // Reset meanwhile: what was read is dropped, what was spent shows in the quota.
            m_container.invalidate(captureStatusProvider);
            // Leaves without touching m_busy: reset() has cleared it already, and a newer run may
            // have set it again.
            co_return;
        }
        if (stop)
            break;
        // Counts the pictures gone through, including those that failed without ending the run.
        ++m_readCount;
        Q_EMIT changed();
    }
    m_container.invalidate(captureStatusProvider);
    const QList<Event> existing = co_await firstEventList();
    if (!self || !current(run))
        co_return;
    m_highlight.reset();
    // Review opens when something was found, or when nothing was found without an error. Only an
    // error with no candidates leads back home, where m_images is still held for another try.
    if (!found.isEmpty() || !firstError) {
        m_items = captureItemsFor(found, existing);
        m_phase = CapturePhase::review;
        setBusy(false);
        if (leftOut > 0)
            Q_EMIT toast(leftOutMessage(leftOut));
        if (firstError)
            Q_EMIT toast(kSomeUnread);
        co_return;
    }
    m_error = captureErrorMessage(*firstError);
    m_phase = CapturePhase::home;
    setBusy(false);
}

// Duplicates are judged once: against an event list not loaded yet, every candidate would pass.
QCoro::Task<QList<Event>> CaptureController::firstEventList()
{
    // A list that is already there is used at once; otherwise this waits for the provider's first
    // result.
    if (m_events.latest())
        co_return *m_events.latest();
    try {
        co_return co_await m_container.future(eventsProvider);
    } catch (const std::exception &error) {
        qCWarning(captureLog, "no event list to find duplicates in: %s", error.what());
        // Without a list no duplicate can be recognised, but the candidates already paid for are
        // still shown.
        co_return QList<Event>();
    }
}

void CaptureController::reset()
{
    // A new number tells the coroutines still under way to drop their results. The phase must be
    // tested before it is set to home below; adding or pasting keeps m_busy until its own
    // coroutine ends.
    ++m_run;
    // A reset run no longer holds the tab; the next one may start at once.
    if (m_phase == CapturePhase::analyzing)
        m_busy = false;
    m_phase = CapturePhase::home;
    m_images.clear();
    m_items.clear();
    m_error.reset();
    m_readCount = 0;
    m_highlight.reset();
    Q_EMIT changed();
}

void CaptureController::toggle(const QString &candidateId)
{
    for (CaptureItem &item : m_items) {
        if (item.candidate.id == candidateId) {
            item.selected = !item.selected;
            Q_EMIT changed();
            return;
        }
    }
}

void CaptureController::toggleHighlighted()
{
    // The index is checked here because highlight() and tapMarker() store it without a range
    // check, and m_items may have changed since.
    if (!m_highlight || *m_highlight < 0 || *m_highlight >= m_items.size())
        return;
    CaptureItem &item = m_items[*m_highlight];
    if (!item.selectable())
        return;
    item.selected = !item.selected;
    Q_EMIT changed();
}

void CaptureController::selectAll(bool selected)
{
    for (CaptureItem &item : m_items) {
        if (item.selectable())
            item.selected = selected;
    }
    Q_EMIT changed();
}

void CaptureController::highlight(std::optional<int> index)
{
    if (index == m_highlight)
        return;
    m_highlight = index;
    Q_EMIT changed();
}

// Unlike highlight(), emits changed() even when the marker is already the highlighted one.
void CaptureController::tapMarker(int index)
{
    m_highlight = index;
    Q_EMIT changed();
}

void CaptureController::chooseTheme(std::optional<QString> themeId)
{
    m_themeChosen = true;
    m_chosenThemeId = std::move(themeId);
    Q_EMIT changed();
}

// Fixes the list of candidates at the moment of the press; saveItems() works on that copy and
// checks again for items saved since.
void CaptureController::save()
{
    QList<CaptureCandidate> targets;
    for (const CaptureItem &item : m_items) {
        if (item.savable())
            targets.append(item.candidate);
    }
    if (targets.isEmpty() || m_busy)
        return;
    launchTask(saveItems(targets), this);
}

// Stores the targets one at a time and stops at the first failure. If the second of three fails,
// the first stays stored and marked, the third is not tried, and a later save skips the first
// through isSaved().
QCoro::Task<> CaptureController::saveItems(QList<CaptureCandidate> targets)
{
    const QPointer<CaptureController> self(this);
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    // Read once, so that all events of this save get the same theme even if the user picks another
    // meanwhile.
    const std::optional<QString> theme = themeId();
    setBusy(true);
    bool failed = false;
    int added = 0;
    try {
        for (const CaptureCandidate &target : targets) {
            // Stored through the editor meanwhile: the user's edit stands.
            if (self && isSaved(target.id))
                continue;
            // Only as a new event, so that an edit stored under the id by any way stays.
            auto adding = events->add(target.toEvent(theme));
            co_await std::move(adding);
            // Counts only what was added here; candidates skipped above are not part of the number
            // in the toast.
            ++added;
            if (self)
                markSaved(target.id);
        }
    } catch (const std::exception &error) {
        qCWarning(captureLog, "saving a candidate failed: %s", error.what());
        failed = true;
    }
    if (!self)
        co_return;
    Q_EMIT toast(failed ? kSaveFailed : u"일정 %1개를 담았어요"_s.arg(added));
    setBusy(false);
}

bool CaptureController::isSaved(const QString &candidateId) const
{
    return std::ranges::any_of(
        m_items, [&candidateId](const CaptureItem &item) { return item.candidate.id == candidateId && item.saved; });
}

// Emits nothing itself; callers announce the change. After a reset the list is empty and nothing
// is marked.
void CaptureController::markSaved(const QString &candidateId)
{
    for (CaptureItem &item : m_items) {
        if (item.candidate.id == candidateId)
            item.saved = true;
    }
}

void CaptureController::edit(const QString &candidateId)
{
    const auto item = std::ranges::find_if(
        m_items, [&candidateId](const CaptureItem &each) { return each.candidate.id == candidateId; });
    // Does nothing when no editor has been set or the candidate is gone, for instance after a
    // reset.
    if (item == m_items.end() || !m_editor)
        return;
    launchTask(editItem(item->candidate.toEvent(themeId(), veltoNow())), this);
}

QCoro::Task<> CaptureController::editItem(Event event)
{
    const QPointer<CaptureController> self(this);
    // The editor is copied and the event taken by value, so both stay valid while the editor is
    // open, even if the controller goes away.
    const EventEditor editor = m_editor;
    auto editing = editor(event.startAt.date(), event);
    const bool stored = co_await std::move(editing);
    if (!self || !stored)
        co_return;
    // At once, not when the event list comes to hold it: a save meanwhile would take it again.
    markSaved(event.id);
    Q_EMIT changed();
}

QCoro::Task<> CaptureController::pollClipboard()
{
    // Outside the home phase the clipboard is not asked, and the last answer stands until the next
    // poll at home.
    if (m_phase != CapturePhase::home)
        co_return;
    const QPointer<CaptureController> self(this);
    auto asking = m_clipboard->hasImage();
    const bool hasImage = co_await std::move(asking);
    // An unchanged answer emits nothing, so the repeated poll does not make the views refresh
    // every two seconds.
    if (!self || hasImage == m_clipboardHasImage)
        co_return;
    m_clipboardHasImage = hasImage;
    Q_EMIT changed();
}

} // namespace velto
