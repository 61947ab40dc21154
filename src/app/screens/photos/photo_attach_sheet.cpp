/*
 * Collects photos for one day, optionally for one event, and hands them to the photo service.
 * fromLibrary() adds to m_picked, removePick() takes away, and attach() turns the picks into
 * inputs; the result is closed only once at least one photo was added. refresh() derives the list,
 * the button and the room line from m_picked and m_photos, so it has to follow a change to either.
 * The longer steps are coroutines that give way to the event loop, which is why they look at the
 * room and the busy flag again after waiting. Failures go to the sheet's own error line.
 */
#include "photo_attach_sheet.h"

#include "base/user_facing_error.h"
#include "models/korean_format.h"
#include "photo_attach_texts.h"
#include "picks_card.h"
#include "placement_question.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "source_button.h"
#include "state/state.h"
#include "visibility_picker.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"
#include "widgets/wanted_height.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr int kGap = 14;
constexpr int kBottom = 24;

constexpr TextLook kDayLook{&AppTextTheme::titleMedium, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kRoomLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kErrorLook{&AppTextTheme::bodySmall, &AppColorScheme::error};

const QString kLimitMessage = u"한 일정에는 사진을 4장까지 담을 수 있어요."_s;
const QString kPickFailedMessage = u"사진을 불러오지 못했어요. 접근 권한을 확인해 주세요."_s;
const QString kSaveFailedMessage = u"사진을 저장하지 못했어요. 다시 시도해 주세요."_s;

[[nodiscard]] QString doneLabel(qsizetype picked)
{
    return picked == 0 ? u"담기"_s : u"담기 %1"_s.arg(picked);
}

} // namespace

// The visibility picker is built from m_visibility, and members are initialised in the order of
// their declaration, so the class has to declare m_visibility first.
PhotoAttachSheet::PhotoAttachSheet(state::Container &container, const QDate &day, const std::optional<QString> &eventId,
                                   RouteResult<AttachOutcome> result, QWidget *parent)
    : QWidget(parent), m_container(container), m_day(day), m_eventId(eventId), m_result(result),
      m_visibility(ContentVisibility::private_),
      m_header(new SheetHeader(u"사진 첨부"_s, doneLabel(0), u"photo-attach-done"_s)), m_scroll(new ScrollPane),
      m_body(new QWidget), m_source(new SourceButton), m_error(new TextView({}, kErrorLook)),
      m_visibilityPicker(new VisibilityPicker(m_visibility)), m_picks(new PicksCard)
{
    m_error->setObjectName(u"photo-attach-error"_s);
    m_error->setWrapped(true);
    m_error->hide();

    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(kSide, 0, kSide, kBottom);
    column->setSpacing(kGap);
    column->addWidget(new TextView(koreanDate(day, u"M월 d일 EEEE") + u"에 담아요"_s, kDayLook));
    // The room line exists only for an event, as a day alone has no limit; refresh() tests m_room
    // for that reason.
    if (eventId) {
        m_room = new TextView({}, kRoomLook);
        m_room->setObjectName(u"photo-event-room"_s);
        column->addWidget(m_room);
    }
    column->addWidget(m_source);
    column->addWidget(m_error);
    column->addWidget(m_visibilityPicker);
    column->addWidget(m_picks);
    column->addStretch();

    // The sheet has no layout of its own: resizeEvent() places the header and the scroll pane, so
    // both need their parent set by hand.
    m_header->setParent(this);
    m_scroll->setParent(this);
    m_scroll->setWidget(m_body);
    m_body->setAutoFillBackground(false);

    state::Watcher *watcher = container.watcher(this);
    watcher->watch(photoPickerProvider, [this](const std::shared_ptr<PhotoPicker> &picker) { m_picker = picker; });
    // Watched rather than read once, so that the room is right also when the list arrives late.
    watcher->watch(photosProvider, [this](const state::AsyncValue<QList<DayPhoto>> &photos) {
        m_photos = photos.latestOr({});
        refresh();
    });
    connect(m_header, &SheetHeader::cancelled, this, [this] { m_result.dismiss(); });
    connect(m_header, &SheetHeader::confirmed, this, &PhotoAttachSheet::attach);
    connect(m_source, &QAbstractButton::clicked, this, &PhotoAttachSheet::fromLibrary);
    connect(m_visibilityPicker, &VisibilityPicker::chosen, this, [this](const QString &visibility) {
        m_visibility = visibility;
        // The picker only reports the choice; the sheet stores it for attach() and then tells the
        // picker what to show.
        m_visibilityPicker->setVisibility(visibility);
    });
    connect(m_picks, &PicksCard::removeRequested, this, &PhotoAttachSheet::removePick);
    refresh();
}

PhotoAttachSheet::~PhotoAttachSheet() = default;

// No value means no limit, zero means full. With a limit of 4, one linked photo and two picks
// leave 1. Three linked and two picks, possible when the list changes after picking, give 0 and
// not -1.
std::optional<int> PhotoAttachSheet::room() const
{
    if (!m_eventId)
        return std::nullopt;
    const auto linked = std::count_if(m_photos.begin(), m_photos.end(),
                                      [this](const DayPhoto &photo) { return photo.eventId == m_eventId; });
    return std::max<int>(0, kPhotosPerEvent - static_cast<int>(linked) - static_cast<int>(m_picked.size()));
}

ScreenAction PhotoAttachSheet::fromLibrary()
{
    // An empty optional does not equal 0, so a sheet without an event passes.
    if (room() == 0) {
        setError(kLimitMessage);
        co_return;
    }
    // Kept for the whole walk, whatever the providers do meanwhile.
    const std::shared_ptr<PhotoPicker> picker = m_picker;
    const std::shared_ptr<PhotoService> service = m_container.read(photoServiceProvider);
    try {
        const QStringList paths = co_await picker->pickFromLibrary();
        if (paths.isEmpty())
            co_return;
        // Asked anew, since the photo list and the picks may have changed while the library was
        // open.
        const std::optional<int> room = this->room();
        QList<Picked> accepted;
        bool overflow = false;
        for (const QString &path : paths) {
            const auto samePath = [&path](const Picked &pick) { return pick.path == path; };
            // Repeats are skipped before the room is tested, so picking a photo again never counts
            // as too many.
            if (std::any_of(m_picked.begin(), m_picked.end(), samePath) ||
                std::any_of(accepted.begin(), accepted.end(), samePath))
                continue;
            // m_picked does not grow in this loop, so the accepted ones are counted against the
            // room here. With room for 2 and five new paths, two are taken and the other three
            // only raise the message.
            if (room && accepted.size() >= *room) {
                overflow = true;
                continue;
            }
            // Awaited on a line of its own: GCC mishandles an await inside a braced initialiser.
            const std::optional<QDateTime> takenAt = co_await service->imageProcessor().readTakenAt(path);
            accepted.append({path, takenAt});
        }
        // The new picks are added in one go after the loop. If reading a time throws halfway,
        // m_picked has not been touched.
        m_picked.append(accepted);
        // A round that fits also takes away the message of an earlier one.
        setError(overflow ? std::optional(kLimitMessage) : std::nullopt);
        refresh();
    } catch (const std::exception &) {
        // Told on the sheet's own line: the picks made before stay.
        setError(kPickFailedMessage);
    }
}

ScreenAction PhotoAttachSheet::attach()
{
    if (m_picked.isEmpty() || m_busy.isSet())
        co_return;
    QList<std::optional<QDateTime>> takenTimes;
    for (const Picked &pick : std::as_const(m_picked))
        takenTimes.append(pick.takenAt);
    // Without a question the photos go to the sheet's day. After one, an empty answer means it was
    // dismissed, and nothing is attached.
    std::optional<DatePlacement> placement = DatePlacement::currentDay;
    if (const std::optional<PlacementQuestion> question = placementQuestion(takenTimes, m_day))
        placement = co_await askPlacement(this, *question);
    if (!placement)
        co_return;
    // The test at the top does not cover the time the question was open, so the flag is asked for
    // again here. The hold then spans the whole call to the service.
    std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    QList<PhotoInput> inputs;
    for (const Picked &pick : std::as_const(m_picked)) {
        // A photo without a time stays on the sheet's day even if the taken day was chosen. On a
        // sheet for 10 May, one taken on 8 May goes to the 8th and one without a time to the 10th.
        const QDate day = *placement == DatePlacement::takenDay && pick.takenAt ? pick.takenAt->date() : m_day;
        inputs.append(PhotoInput{
            .path = pick.path, .day = day, .takenAt = pick.takenAt, .eventId = m_eventId, .visibility = m_visibility});
    }
    const std::shared_ptr<PhotoService> service = m_container.read(photoServiceProvider);
    try {
        const AttachOutcome outcome = co_await service->attach(std::move(inputs));
        // One added photo is enough to close. The outcome goes along, so the caller still learns
        // which files were unreadable.
        if (outcome.added > 0) {
            // Moves the hold into the sheet. Left in the local variable, it would end with this
            // coroutine, and the sheet would stop being busy while it is still closing.
            m_closing.emplace(std::move(*busy));
            m_result.close(outcome);
            co_return;
        }
        // What could not be read never will be: it leaves the picks, and the message names it.
        for (const QString &path : outcome.unreadable)
            m_picked.removeIf([&path](const Picked &pick) { return pick.path == path; });
        setError(nothingAttachedMessage(outcome.unreadable));
    } catch (const UserFacingError &failure) {
        // Told on the sheet's own line, where the picks stay to be tried again.
        setError(failure.message());
    } catch (const std::exception &) {
        // Other failures get a fixed text, as their own wording is not meant for the user.
        setError(kSaveFailedMessage);
    }
}

// No message hides the line and clears its text. The wanted height changes either way, so the
// parent is told to ask for it again.
void PhotoAttachSheet::setError(const std::optional<QString> &message)
{
    m_error->setText(message.value_or(QString()));
    m_error->setVisible(message.has_value());
    updateGeometry();
}

void PhotoAttachSheet::removePick(const QString &path)
{
    m_picked.removeIf([&path](const Picked &pick) { return pick.path == path; });
    refresh();
}

void PhotoAttachSheet::refresh()
{
    QStringList paths;
    for (const Picked &pick : std::as_const(m_picked))
        paths.append(pick.path);
    m_picks->setPaths(paths);
    m_header->setConfirmLabel(doneLabel(m_picked.size()));
    m_header->setConfirmEnabled(!m_picked.isEmpty() && !m_busy.isSet());
    // m_room is there only when an event is, so room() has a value here and the 0 is never shown.
    if (m_room != nullptr)
        m_room->setText(u"이 일정에는 사진을 %1장 더 담을 수 있어요 (최대 4장)"_s.arg(room().value_or(0)));
    updateGeometry();
}

void PhotoAttachSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_header->setGeometry(kSide, 0, width() - 2 * kSide, SheetHeader::rowHeight);
    m_scroll->setGeometry(0, SheetHeader::rowHeight, width(), height() - SheetHeader::rowHeight);
}

int PhotoAttachSheet::heightForWidth(int width) const
{
    // The column scrolls, so it is measured here; the sheet has no layout, which would answer for it.
    return SheetHeader::rowHeight + wantedTotalHeight(m_body->layout(), width);
}

QSize PhotoAttachSheet::sizeHint() const
{
    // The width comes first, because the height depends on it: the error line wraps.
    const int width = m_body->layout()->totalSizeHint().width();
    return {width, heightForWidth(width)};
}

QCoro::Task<std::optional<AttachOutcome>> showPhotoAttachSheet(const QWidget *context, state::Container &container,
                                                               const QDate &day, const std::optional<QString> &eventId)
{
    // The day and the event id are copied into the lambda, but the container is held by reference
    // and must outlive the sheet.
    return showHandleDragSheet<AttachOutcome>(context, [&container, day, eventId](RouteResult<AttachOutcome> result) {
        return new HandleDragSheet(new PhotoAttachSheet(container, day, eventId, result));
    });
}

} // namespace velto
