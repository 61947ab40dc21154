/*
 * Shows one day's photos in a pager and keeps the texts around it in step with the watched lists.
 * Each change of photos, events or file version is stored by the watcher and goes through rebuild,
 * which filters the day, corrects the index and replaces the pager only when needed. Both rebuild
 * and the pager's own index signal end in showIndex, which sets the index and the writing. The
 * actions take a copy of the shown photo first, because the lists may change while a dialog or the
 * service is awaited.
 */
#include "photo_viewer_screen.h"

#include "images/picture_file.h"
#include "link_event_dialog.h"
#include "models/korean_format.h"
#include "photo_lists.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/sharing/share_or_say.h"
#include "state/state.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/route.h"
#include "widgets/pager/horizontal_pager.h"
#include "widgets/text_view.h"
#include "zoomable_photo.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kBarHeight = 64;
constexpr int kBarPadding = 8;
constexpr int kBottomPadding = 16;
constexpr int kBottomGap = 12;

// The viewer is black with white writing whatever the look.
const QColor kInk = Qt::white;
const QColor kSoftInk(255, 255, 255, 179);

[[nodiscard]] TextLook whiteLook(AppTextStyle AppTextTheme::*style, double size)
{
    return {style, &AppColorScheme::onSurface, size};
}

// The button is made without a parent; it gets one when the bar's layout is installed on its
// widget.
[[nodiscard]] IconButton *barButton(Icon icon, const QString &tooltip, const QString &key)
{
    auto *button = new IconButton(icon, tooltip);
    button->setObjectName(key);
    button->setInkColor(kInk);
    button->setFixedSize(48, 48);
    return button;
}

} // namespace

PhotoViewerScreen::PhotoViewerScreen(state::Container &container, const QDate &day, const QString &photoId,
                                     const QString &photoFolder, QWidget *parent)
    : Page(parent), m_container(container), m_day(day), m_photoId(photoId), m_folder(photoFolder),
      m_counter(new TextView({}, whiteLook(&AppTextTheme::labelSmall, 12))),
      m_linkButton(barButton(Icon::link, u"일정 연결하기"_s, u"viewer-link"_s)), m_stage(new QWidget),
      m_time(new TextView({}, whiteLook(&AppTextTheme::bodyMedium, 14))),
      m_linked(new TextView({}, whiteLook(&AppTextTheme::bodyMedium, 14)))
{
    setObjectName(u"photo-viewer"_s);
    setFocusPolicy(Qt::StrongFocus);
    auto *title = new TextView(koreanDate(day, u"M월 d일 EEEE"), whiteLook(&AppTextTheme::titleMedium, 15));
    title->setObjectName(u"viewer-day"_s);
    title->setAlignment(Qt::AlignCenter);
    m_counter->setObjectName(u"viewer-counter"_s);
    m_counter->setAlignment(Qt::AlignCenter);
    m_time->setObjectName(u"viewer-time"_s);
    m_linked->setObjectName(u"viewer-linked"_s);
    m_linked->setElided(true);

    IconButton *back = barButton(Icon::arrowBack, u"뒤로"_s, u"viewer-back"_s);
    IconButton *shareButton = barButton(Icon::share, u"공유"_s, u"viewer-share"_s);
    IconButton *deleteButton = barButton(Icon::delete_, u"사진 삭제"_s, u"viewer-delete"_s);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(title);
    titles->addWidget(m_counter);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(kBarPadding, 0, kBarPadding, 0);
    bar->setSpacing(0);
    bar->addWidget(back);
    // As wide as the actions on the right, so that the title stands in the middle.
    bar->addSpacing(2 * 48);
    bar->addLayout(titles, 1);
    bar->addWidget(shareButton);
    bar->addWidget(m_linkButton);
    bar->addWidget(deleteButton);
    auto *barProvider = new QWidget;
    barProvider->setFixedHeight(kBarHeight);
    barProvider->setLayout(bar);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(kBottomPadding, kBottomGap, kBottomPadding, kBottomPadding);
    bottom->setSpacing(kBottomGap);
    bottom->addWidget(m_time);
    bottom->addWidget(m_linked, 1);

    // The stage has its own layout so that rebuild can swap the pager without disturbing the bar
    // above or the line below.
    new QVBoxLayout(m_stage);
    m_stage->layout()->setContentsMargins(0, 0, 0, 0);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(barProvider);
    column->addWidget(m_stage, 1);
    column->addLayout(bottom);

    // White on black in every look.
    for (TextView *text : {title, m_linked})
        text->setInkColor(kInk);
    for (TextView *text : {m_counter, m_time})
        text->setInkColor(kSoftInk);

    connect(back, &QAbstractButton::clicked, this, &PhotoViewerScreen::close);
    connect(shareButton, &QAbstractButton::clicked, this, &PhotoViewerScreen::share);
    connect(m_linkButton, &QAbstractButton::clicked, this, &PhotoViewerScreen::link);
    connect(deleteButton, &QAbstractButton::clicked, this, &PhotoViewerScreen::remove);

    // One callback serves all three sources, so a rebuild sees photos, events and file version
    // together.
    container.watcher(this)->watchAll(photosProvider, eventsProvider, photoFilesVersionProvider,
                                      [this](const state::AsyncValue<QList<DayPhoto>> &photos,
                                             const state::AsyncValue<QList<Event>> &events, int filesVersion) {
                                          // Events without a value count as an empty list, which
                                          // merely hides the linked line.
                                          m_events = events.latestOr({});
                                          m_filesVersion = filesVersion;
                                          // Until the list is there the page stays black; closing waits for a list
                                          // without the day.
                                          if (photos.hasValue()) {
                                              // Assigned only when there is a value, so a later
                                              // state without one leaves the last known photos on
                                              // show.
                                              m_allPhotos = *photos.latest();
                                              m_listKnown = true;
                                          }
                                          rebuild();
                                      });
}

PhotoViewerScreen::~PhotoViewerScreen() = default;

void PhotoViewerScreen::paintBackground(QPainter &painter)
{
    painter.fillRect(rect(), Qt::black);
}

void PhotoViewerScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    // The arrow keys and Escape work at once, without a click first.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void PhotoViewerScreen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // There is no pager before the first list with photos, nor after the day has run empty.
        // The keys move the pager and leave m_index alone; it follows through currentIndexChanged.
        if (m_pager != nullptr)
            m_pager->setCurrentIndex(m_index + (event->key() == Qt::Key_Left ? -1 : 1));
        break;
    default:
        Page::keyPressEvent(event);
        return;
    }
    // Reached by the handled keys only, which stops them from going on to the parent widget; other
    // keys have returned above with the base class's verdict.
    event->accept();
}

void PhotoViewerScreen::rebuild()
{
    // With m_photos still empty, showIndex finds no photo and blanks the texts.
    if (!m_listKnown) {
        showIndex(m_index);
        return;
    }
    m_photos = photosOfDay(m_allPhotos, m_day);
    if (m_photos.isEmpty()) {
        // Nothing of the day to show: plain black, and away after this turn.
        delete m_pager;
        // The pointer must be cleared with the delete: the arrow keys test it, and a later rebuild
        // deletes it again.
        m_pager = nullptr;
        // Forgetting the ids makes a later list with photos differ, so a pager is built for it.
        m_pagedIds.clear();
        // Queued, so that the route is not closed from inside the watcher's callback. Several
        // rebuilds may queue several calls; m_closing lets only the first one act.
        QMetaObject::invokeMethod(this, &PhotoViewerScreen::close, Qt::QueuedConnection);
        showIndex(0);
        return;
    }
    // The photo id asked for decides the start just once. From then on the position counts, so a
    // new list does not throw the user back to the first choice.
    if (!m_indexSet) {
        m_indexSet = true;
        const auto found = std::find_if(m_photos.begin(), m_photos.end(),
                                        [this](const DayPhoto &photo) { return photo.id == m_photoId; });
        // An id that is not among the day's photos starts at the first one.
        m_index = found == m_photos.end() ? 0 : static_cast<int>(found - m_photos.begin());
    }
    // Keeps the index inside a list that shrank: with 5 photos and index 4, deleting the last
    // leaves min(4, 3) = 3, the new last one. Deleting at index 1 keeps 1, which now is the
    // following photo.
    m_index = std::min(m_index, static_cast<int>(m_photos.size()) - 1);

    QStringList ids;
    for (const DayPhoto &photo : std::as_const(m_photos))
        ids.append(photo.id);
    // A change in events alone, or in photo fields other than the id, keeps the pager and its
    // pages. A new file version replaces it even with equal ids, as the pages were made for the
    // old files.
    if (ids != m_pagedIds || m_filesVersion != m_pagedVersion) {
        m_pagedIds = ids;
        m_pagedVersion = m_filesVersion;
        delete m_pager;
        m_pager = new HorizontalPager(static_cast<int>(ids.size()), m_index, [this](int index) -> QWidget * {
            // Index and m_photos agree whenever this runs, because a change in the ids replaces
            // the pager within the same rebuild.
            const DayPhoto &photo = m_photos.at(index);
            const std::optional<QString> path = photoFilePath(m_folder, photo.fileName);
            // A photo without a path still gets a page, so that the page count matches m_photos.
            auto *page = new ZoomablePhoto(path.value_or(QString()), m_filesVersion);
            page->setObjectName(u"viewer-page-"_s + photo.id);
            return page;
        });
        m_pager->setObjectName(u"viewer-pager"_s);
        m_stage->layout()->addWidget(m_pager);
        connect(m_pager, &HorizontalPager::currentIndexChanged, this, &PhotoViewerScreen::showIndex);
    }
    // Runs even when the pager stayed, since the count, the time or the linked event may have
    // changed.
    showIndex(m_index);
}

void PhotoViewerScreen::showIndex(int index)
{
    m_index = index;
    const std::optional<DayPhoto> photo = shownPhoto();
    // The index counts from 0 and the counter from 1: index 2 of 7 photos reads "3 / 7".
    m_counter->setText(photo ? u"%1 / %2"_s.arg(index + 1).arg(m_photos.size()) : QString());
    m_time->setText(photo ? photoTimeText(*photo) : QString());
    const std::optional<Event> event = photo ? linkedEvent(*photo, m_events) : std::nullopt;
    m_linked->setVisible(event.has_value());
    m_linked->setText(event ? u"연결된 일정 · "_s + event->title : QString());
    // The icon follows the event found, not the stored id, so a photo whose event is gone offers
    // linking again.
    m_linkButton->setIcon(event ? Icon::linkOff : Icon::link);
}

std::optional<DayPhoto> PhotoViewerScreen::shownPhoto() const
{
    // Covers the empty list as well, where index 0 is already out of range. The result is a copy,
    // which link and remove can hold across their waits.
    if (m_index < 0 || m_index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(m_index);
}

void PhotoViewerScreen::close()
{
    // Deleting the last photo can ask for closing twice, from remove and from rebuild's queued
    // call.
    if (m_closing)
        return;
    Route *route = Route::of(this);
    if (route == nullptr || route->hasEnded())
        return;
    // Set before the navigator is called, so that a call arriving during the close returns at
    // once.
    m_closing = true;
    route->navigator()->close(route, {});
}

void PhotoViewerScreen::share()
{
    const std::optional<DayPhoto> photo = shownPhoto();
    if (!photo)
        return;
    // This desktop has no share sheet: the picture waits on the clipboard to be pasted where it goes.
    shareOrSay(this, m_container.read(photoSharerProvider), photoFilePath(m_folder, photo->fileName),
               u"사진을 복사했어요. 보낼 곳에 붙여 넣어 주세요"_s);
}

ScreenAction PhotoViewerScreen::link()
{
    const std::optional<DayPhoto> photo = shownPhoto();
    if (!photo)
        co_return;
    // Only events that occur on the viewer's day are offered, as the list stands when the button
    // is pressed.
    QList<Event> dayEvents;
    for (const Event &event : m_container.read(eventsProvider).latestOr({})) {
        if (event.occursOn(m_day))
            dayEvents.append(event);
    }
    const QList<EventTheme> themes = m_container.read(themesProvider).latestOr({});
    const std::optional<LinkResult> answer = co_await askLinkEvent(this, *photo, dayEvents, themes);
    // No answer leaves the link as it was; an answer's event id goes to the service unchanged.
    if (!answer)
        co_return;
    QCoro::Task<bool> linking = reportingFailure(
        m_container.read(photoServiceProvider)->linkEvent(*photo, answer->eventId), MessageBar::of(this));
    // The viewer's texts are not touched here; they change when the watched lists do.
    co_await std::move(linking);
}

ScreenAction PhotoViewerScreen::remove()
{
    const std::optional<DayPhoto> photo = shownPhoto();
    if (!photo)
        co_return;
    // Taken before the waits, because the watcher may already have emptied m_photos once the
    // removal is done.
    const bool onlyPhoto = m_photos.size() == 1;
    DeletionQuestion question{.title = u"사진을 삭제할까요?"_s,
                              .text = u"이 날짜에서 사진이 지워져요."_s,
                              .action = u"삭제"_s,
                              .actionKey = u"viewer-delete-action"_s,
                              .dialogKey = u"confirm-delete-photo"_s};
    const bool confirmed = co_await confirmDeletion(this, std::move(question));
    if (!confirmed)
        co_return;
    QCoro::Task<bool> removal =
        reportingFailure(m_container.read(photoServiceProvider)->remove(*photo), MessageBar::of(this));
    // The removal is awaited first in either case; a failed one keeps the viewer open, and other
    // photos left over do too.
    if (co_await std::move(removal) && onlyPhoto)
        close();
}

} // namespace velto
