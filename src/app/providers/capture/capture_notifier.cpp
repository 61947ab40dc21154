/*
 * Carries pictures from the picker, a drop or the clipboard through encoding and analysis to
 * candidates the user can tick and store as events. Actions change one shared CaptureState through
 * update(); captureVmProvider joins it with the service, status and themes, and the notifier reads
 * its own limits back from there. Two guards surround the waits: an alive token tells whether the
 * notifier still exists, and the run number whether reset() came in between. An operation that
 * sets busy must also see it cleared.
 */
#include "capture_notifier.h"

#include "base/task_launcher.h"
#include "capture_consent.h"
#include "capture_providers.h"
#include "images/image_processor.h"
#include "models/capture_error.h"
#include "models/time_range.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

Q_LOGGING_CATEGORY(captureLog, "velto.capture")

constexpr auto kClipboardPoll = 2s;

const QString kLoadFailed = u"사진을 불러오지 못했어요"_s;
const QString kPasteFailed = u"붙여넣은 이미지를 읽지 못했어요"_s;
const QString kOnlyImages = u"이미지 파일만 올릴 수 있어요"_s;
const QString kNoClipboardImage = u"클립보드에 이미지가 없어요"_s;
const QString kSomeUnread = u"일부 캡처는 읽지 못했어요"_s;
const QString kSaveFailed = u"일정을 담지 못했어요. 다시 해 주세요"_s;

[[nodiscard]] QString leftOutMessage(int leftOut)
{
    return u"사진 한 장에서 일정은 %1개까지만 가져와요. 나머지 %2개는 뺐어요"_s.arg(CaptureResult::maxCandidates)
        .arg(leftOut);
}

// Judges by the name alone, from the text after the last dot in lower case: "trip.v2.JPG" gives
// "jpg" and passes, while a name without a dot fails.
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

// Turns a list already known into a task, so that dropped files go through addFrom() like the
// picker's answer.
[[nodiscard]] QCoro::Task<QStringList> given(QStringList paths)
{
    co_return paths;
}

} // namespace

CaptureState CaptureNotifier::build(state::Ref &)
{
    // After the build: a clipboard that answers at once must not set the state while it is built.
    container().scheduler().post([this, alive = alive()] {
        // The post may run after the notifier has gone, so the token is asked before `this` is
        // used.
        if (alive)
            launchTask(pollClipboard());
    });
    // The timer keeps ticking in the other phases; pollClipboard() itself returns at once there.
    m_clipboardTimer = container().scheduler().every(kClipboardPoll, [this] { launchTask(pollClipboard()); });
    return {};
}

// Changes a copy and sets it whole, so that fields altered in one call take effect together. The
// change runs before update() returns, so callers may capture locals by reference.
void CaptureNotifier::update(const std::function<void(CaptureState &)> &change)
{
    CaptureState next = state();
    change(next);
    setState(std::move(next));
}

CaptureVm CaptureNotifier::vm() const
{
    return container().read(captureVmProvider);
}

QCoro::Task<CaptureNotes> CaptureNotifier::consent()
{
    if (!vm().hasService || state().busy)
        co_return {};
    const state::AliveToken alive = this->alive();
    update([](CaptureState &next) { next.busy = true; });
    CaptureNotes notes;
    try {
        auto agreeing = changeCaptureConsent(container(), true);
        co_await std::move(agreeing);
    } catch (const CaptureException &error) {
        // Told after the messages already shown, as every capture message is.
        notes.append(error.message());
    }
    if (alive)
        update([](CaptureState &next) { next.busy = false; });
    co_return notes;
}

void CaptureNotifier::retryStatus()
{
    container().invalidate(captureStatusProvider);
}

// Appends pictures one by one, so those encoded before a failure stay; the exception goes on to
// the caller, which picks the error text. `run` is the number the caller began with.
QCoro::Task<CaptureNotes> CaptureNotifier::addImages(QStringList paths, quint64 run)
{
    const state::AliveToken alive = this->alive();
    const CaptureVm before = vm();
    const int room = before.slotsLeft();
    if (paths.isEmpty() || room <= 0)
        co_return {};
    const std::shared_ptr<ImageProcessor> processor = container().read(imageProcessorProvider);
    // Every picture is encoded anew, so nothing of its metadata (a place, a camera) leaves.
    for (const QString &path : paths.first(std::min(qsizetype(room), paths.size()))) {
        auto normalising = processor->process(path);
        const ProcessedImage image = co_await std::move(normalising);
        // Asked after each picture: one finished after a reset belongs to the dropped run and must
        // not appear in the emptied list.
        if (!alive || state().run != run)
            co_return {};
        update([&image](CaptureState &next) { next.images.append(image.photo); });
    }
    // With room for 2 and 5 paths, the first 2 are added and this note follows. Its number is
    // remaining() from before the additions, not the room.
    if (room < paths.size())
        co_return CaptureNotes{u"한 번에 최대 %1장까지 올릴 수 있어요"_s.arg(before.remaining())};
    co_return {};
}

QCoro::Task<CaptureNotes> CaptureNotifier::pick()
{
    if (state().busy || vm().slotsLeft() <= 0)
        co_return {};
    const std::shared_ptr<PhotoPicker> picker = container().read(photoPickerProvider);
    co_return co_await addFrom(picker->pickFromLibrary());
}

QCoro::Task<CaptureNotes> CaptureNotifier::drop(QStringList paths)
{
    if (state().busy || state().phase != CapturePhase::home)
        co_return {};
    // A mixed drop goes on with its pictures without a word on the rest: two .png files and a .pdf
    // pass on two paths.
    QStringList pictures;
    std::ranges::copy_if(paths, std::back_inserter(pictures), isPictureFile);
    if (pictures.isEmpty())
        co_return CaptureNotes{kOnlyImages};
    co_return co_await addFrom(given(pictures));
}

// Busy is set and the run taken before the source answers, so that a second operation cannot start
// while the picker is open and a reset made meanwhile is noticed.
QCoro::Task<CaptureNotes> CaptureNotifier::addFrom(QCoro::Task<QStringList> source)
{
    const state::AliveToken alive = this->alive();
    const quint64 run = state().run;
    update([](CaptureState &next) {
        next.error.reset();
        next.busy = true;
    });
    CaptureNotes notes;
    try {
        const QStringList paths = co_await std::move(source);
        if (alive) {
            auto adding = addImages(paths, run);
            notes = co_await std::move(adding);
        }
    } catch (const std::exception &error) {
        qCInfo(captureLog, "pictures could not be added: %s", error.what());
        if (alive && state().run == run)
            update([](CaptureState &next) { next.error = kLoadFailed; });
    }
    // Cleared whatever the run is: reset() leaves busy alone outside the analysing phase, so the
    // operation has to free the tab itself.
    if (alive)
        update([](CaptureState &next) { next.busy = false; });
    co_return notes;
}

QCoro::Task<CaptureNotes> CaptureNotifier::paste()
{
    if (state().busy || state().phase != CapturePhase::home || vm().slotsLeft() <= 0)
        co_return {};
    const state::AliveToken alive = this->alive();
    const quint64 run = state().run;
    const std::shared_ptr<ClipboardImages> clipboard = container().read(clipboardImagesProvider);
    // Busy from the start: a second paste while the clipboard is read would add the picture twice.
    update([](CaptureState &next) { next.busy = true; });
    auto reading = clipboard->readToTempFile();
    const std::optional<QString> path = co_await std::move(reading);
    // The temporary file may exist although the tab is gone, so it is deleted here too; the
    // clipboard source is held locally for that.
    if (!alive) {
        if (path) {
            auto removing = clipboard->deleteTemp(*path);
            co_await std::move(removing);
        }
        co_return {};
    }
    if (!path) {
        update([](CaptureState &next) { next.busy = false; });
        co_return CaptureNotes{kNoClipboardImage};
    }
    update([](CaptureState &next) { next.error.reset(); });
    CaptureNotes notes;
    try {
        const QStringList pasted{*path};
        auto adding = addImages(pasted, run);
        notes = co_await std::move(adding);
    } catch (const std::exception &error) {
        qCInfo(captureLog, "the pasted picture could not be read: %s", error.what());
        if (alive && state().run == run)
            update([](CaptureState &next) { next.error = kPasteFailed; });
    }
    // Stands after the handler because C++ allows no co_await inside a catch block, and so that
    // the file is deleted after success and failure alike.
    auto removing = clipboard->deleteTemp(*path);
    co_await std::move(removing);
    if (alive)
        update([](CaptureState &next) { next.busy = false; });
    co_return notes;
}

void CaptureNotifier::removeImage(int index)
{
    if (index < 0 || index >= state().images.size())
        return;
    update([index](CaptureState &next) { next.images.removeAt(index); });
}

// Sends the pictures in order, one request at a time. Unless the run is dropped, candidates found
// lead to the review, with a note if a picture failed; nothing found after a failure leads home
// with the first error; nothing found without a failure still leads to the review.
QCoro::Task<CaptureNotes> CaptureNotifier::analyse()
{
    const std::shared_ptr<CaptureService> service = container().read(captureServiceProvider);
    if (!service || state().busy || state().images.isEmpty())
        co_return {};
    const state::AliveToken alive = this->alive();
    const quint64 run = state().run;
    // A copy, so that a picture removed during a wait cannot shift the loop's indices.
    const QList<QByteArray> images = state().images;
    update([](CaptureState &next) {
        next.error.reset();
        next.readCount = 0;
        next.phase = CapturePhase::analyzing;
        next.busy = true;
    });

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
            // The first failure is the one kept: unavailable on picture 1 and quotaExceeded on
            // picture 2 report unavailable, though the second ends the loop.
            firstError = firstError.value_or(error.kind());
            stop = endsTheRun(error.kind());
        } catch (const std::exception &error) {
            qCWarning(captureLog, "analysis failed: %s", error.what());
            firstError = firstError.value_or(CaptureErrorKind::unavailable);
        }
        if (!alive)
            co_return {};
        // Busy is left alone here: reset() has cleared it, and a new operation may have set it
        // since. If run 3 is reset to 4 and the user then picks pictures, this analysis, still
        // holding 3, must not free the tab.
        if (state().run != run) {
            // Reset meanwhile: what was read is dropped, what was spent shows in the quota.
            container().invalidate(captureStatusProvider);
            co_return {};
        }
        if (stop)
            break;
        // Counts failed pictures too, unless the failure ends the run. With three pictures and the
        // quota refused on the second, the count stays at 1 and the third is not sent.
        update([](CaptureState &next) { ++next.readCount; });
    }
    // Done before the wait below, so that a reset during it cannot skip the new quota.
    container().invalidate(captureStatusProvider);
    const QList<Event> existing = co_await firstEventList();
    if (!alive || state().run != run)
        co_return {};
    if (found.isEmpty() && firstError) {
        update([&firstError](CaptureState &next) {
            next.highlight.reset();
            next.error = captureErrorMessage(*firstError);
            next.phase = CapturePhase::home;
            next.busy = false;
        });
        co_return {};
    }
    update([&found, &existing](CaptureState &next) {
        next.highlight.reset();
        next.items = captureItemsFor(found, existing);
        next.phase = CapturePhase::review;
        next.busy = false;
    });
    CaptureNotes notes;
    if (leftOut > 0)
        notes.append(leftOutMessage(leftOut));
    if (firstError)
        notes.append(kSomeUnread);
    co_return notes;
}

// Duplicates are judged once: against an event list not loaded yet, every candidate would pass.
QCoro::Task<QList<Event>> CaptureNotifier::firstEventList()
{
    const state::AsyncValue<QList<Event>> events = container().read(eventsProvider);
    if (events.latest())
        co_return *events.latest();
    try {
        co_return co_await container().future(eventsProvider);
    } catch (const std::exception &error) {
        // An empty list lets the candidates through unmatched, so a failed event list does not
        // cost the user the finished analysis.
        qCWarning(captureLog, "no event list to find duplicates in: %s", error.what());
        co_return QList<Event>();
    }
}

// The raised run number is what makes waiting additions and analyses drop their results; save()
// does not look at it. The chosen theme and the clipboard flag are kept.
void CaptureNotifier::reset()
{
    update([](CaptureState &next) {
        ++next.run;
        // A reset run no longer holds the tab; the next one may start at once.
        if (next.phase == CapturePhase::analyzing)
            next.busy = false;
        next.phase = CapturePhase::home;
        next.images.clear();
        next.items.clear();
        next.error.reset();
        next.readCount = 0;
        next.highlight.reset();
    });
}

void CaptureNotifier::toggle(const QString &candidateId)
{
    update([&candidateId](CaptureState &next) {
        for (CaptureItem &item : next.items) {
            if (item.candidate.id == candidateId) {
                item.selected = !item.selected;
                return;
            }
        }
    });
}

void CaptureNotifier::toggleHighlighted()
{
    update([](CaptureState &next) {
        // highlight() stores its index unchecked, so the range is checked here before use.
        if (!next.highlight || *next.highlight < 0 || *next.highlight >= next.items.size())
            return;
        CaptureItem &item = next.items[*next.highlight];
        if (item.selectable())
            item.selected = !item.selected;
    });
}

void CaptureNotifier::selectAll(bool selected)
{
    update([selected](CaptureState &next) {
        for (CaptureItem &item : next.items) {
            if (item.selectable())
                item.selected = selected;
        }
    });
}

void CaptureNotifier::highlight(std::optional<int> index)
{
    update([index](CaptureState &next) { next.highlight = index; });
}

// Two fields are needed because none is a valid choice: themeChosen without an id means no theme,
// while themeChosen false lets captureVmProvider fall back on meetingThemeId().
void CaptureNotifier::chooseTheme(std::optional<QString> themeId)
{
    update([&themeId](CaptureState &next) {
        next.themeChosen = true;
        next.chosenThemeId = std::move(themeId);
    });
}

// Works through a list taken at the start and stops at the first failure. Items stored before it
// are already marked, so if the second of three fails, the first stays saved and the next save can
// take the other two.
QCoro::Task<CaptureNotes> CaptureNotifier::save()
{
    QList<CaptureCandidate> targets;
    for (const CaptureItem &item : state().items) {
        if (item.savable())
            targets.append(item.candidate);
    }
    if (targets.isEmpty() || state().busy)
        co_return {};
    const state::AliveToken alive = this->alive();
    const std::shared_ptr<EventRepository> events = container().read(eventRepositoryProvider);
    // Read once, so that a theme chosen during the waits does not split one save between two
    // themes.
    const std::optional<QString> theme = vm().themeId;
    update([](CaptureState &next) { next.busy = true; });
    const auto isSaved = [this](const QString &candidateId) {
        return std::ranges::any_of(state().items, [&candidateId](const CaptureItem &item) {
            return item.candidate.id == candidateId && item.saved;
        });
    };
    bool failed = false;
    int added = 0;
    try {
        // Goes on when the tab is gone: the repository is held here, and the state is touched only
        // while alive.
        for (const CaptureCandidate &target : targets) {
            // Stored through the editor meanwhile: the user's edit stands.
            if (alive && isSaved(target.id))
                continue;
            // Only as a new event, so that an edit stored under the id by any way stays.
            auto adding = events->add(target.toEvent(theme));
            co_await std::move(adding);
            ++added;
            if (alive)
                markSaved(target.id);
        }
    } catch (const std::exception &error) {
        qCWarning(captureLog, "saving a candidate failed: %s", error.what());
        failed = true;
    }
    if (!alive)
        co_return {};
    update([](CaptureState &next) { next.busy = false; });
    co_return CaptureNotes{failed ? kSaveFailed : u"일정 %1개를 담았어요"_s.arg(added)};
}

// An id no longer listed, as after a reset, changes nothing.
void CaptureNotifier::markSaved(const QString &candidateId)
{
    update([&candidateId](CaptureState &next) {
        for (CaptureItem &item : next.items) {
            if (item.candidate.id == candidateId)
                item.saved = true;
        }
    });
}

std::optional<Event> CaptureNotifier::eventToEdit(const QString &candidateId) const
{
    const CaptureState now = state();
    const auto item = std::ranges::find_if(
        now.items, [&candidateId](const CaptureItem &each) { return each.candidate.id == candidateId; });
    if (item == now.items.end())
        return std::nullopt;
    return item->candidate.toEvent(vm().themeId, veltoNow());
}

// The phase is asked only before the wait, so an answer arriving after home was left is still
// stored; outside home the last answer stands.
QCoro::Task<> CaptureNotifier::pollClipboard()
{
    if (state().phase != CapturePhase::home)
        co_return;
    const state::AliveToken alive = this->alive();
    auto asking = container().read(clipboardImagesProvider)->hasImage();
    const bool hasImage = co_await std::move(asking);
    if (alive)
        update([hasImage](CaptureState &next) { next.clipboardHasImage = hasImage; });
}

const state::NotifierProvider<CaptureNotifier> captureProvider =
    state::notifierProvider<CaptureNotifier>("captureProvider", {.autoDispose = true});

const state::Provider<CaptureVm> captureVmProvider =
    state::provider<CaptureVm>("captureVmProvider", [](state::Ref &ref) -> CaptureVm {
        const CaptureState state = ref.watch(captureProvider);
        const state::AsyncValue<CaptureStatus> status = ref.watch(captureStatusProvider);
        const QList<EventTheme> themes = ref.watch(themesProvider).latestOr({});
        (void)ref.watch(eventsProvider);
        // An error counts as a failed status only while there is no value. Until the user chooses,
        // the theme is worked out from the current list, so it can change once the themes load.
        return {.hasService = ref.watch(captureServiceProvider) != nullptr,
                .status = status.latest(),
                .statusFailed = !status.hasValue() && status.hasError(),
                .phase = state.phase,
                .images = state.images,
                .items = state.items,
                .busy = state.busy,
                .error = state.error,
                .themes = themes,
                .themeId = state.themeChosen ? state.chosenThemeId : meetingThemeId(themes),
                .readCount = state.readCount,
                .clipboardHasImage = state.clipboardHasImage,
                .highlight = state.highlight};
    });

} // namespace velto
