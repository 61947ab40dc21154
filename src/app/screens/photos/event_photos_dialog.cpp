/*
 * Shows one event's photos and ends with at most one choice, which the function at the end hands
 * to one of two callbacks. Two watchers feed the dialog: the photo list goes through
 * photosOfEvent() into m_photos and on to rebuild(), while a new files version goes straight to
 * the tiles. Clicks change m_selection and call rebuild() as well, so what is visible is derived
 * in that one place from m_photos, m_selection and m_busy. Selection mode has no flag of its own:
 * it is on while m_selection is not empty.
 */
#include "event_photos_dialog.h"

#include "event_photo_tile.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "state/state.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/text_view.h"
#include "widgets/wanted_height.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 22;
constexpr int kWidth = 360;
constexpr int kPadding = 18;
constexpr int kGap = 8;
constexpr int kButtonSide = 44;
constexpr int kAddIcon = 18;

constexpr TextLook kHeadingLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// Passing the widget to the layout's constructor installs the layout on it, so the caller only
// adds the children, which then become the widget's own.
[[nodiscard]] QHBoxLayout *row(QWidget *provider)
{
    auto *line = new QHBoxLayout(provider);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    return line;
}

} // namespace

EventPhotosDialog::EventPhotosDialog(state::Container &container, const QString &photoFolder, const QString &eventId,
                                     const QString &title, RouteResult<EventPhotosChoice> result, QWidget *parent)
    : DialogSurface(parent), m_container(container), m_folder(photoFolder), m_eventId(eventId), m_title(title),
      m_result(result), m_titleRow(new QWidget), m_heading(new TextView({}, kHeadingLook)),
      m_close(new IconButton(Icon::close, u"닫기"_s)), m_selectRow(new QWidget),
      m_selectCount(new TextView({}, kHeadingLook)), m_delete(new TextButton(u"삭제"_s, &AppColorScheme::error)),
      m_cancel(new TextButton(u"취소"_s, &VeltoColors::inkSoft)),
      m_grid(new KeyedGrid(2, kGap, KeyedGrid::Sizing::fill)), m_more(new TextButton({}, &VeltoColors::accent)),
      m_add(new TextButton(u"사진 더 담기"_s, &VeltoColors::inkSoft)),
      m_hint(new TextView(u"사진을 길게 누르면 골라서 지울 수 있어요"_s, kHintLook))
{
    setObjectName(u"event-photos-dialog"_s);
    setCornerRadius(kRadius);
    m_heading->setElided(true);
    m_close->setObjectName(u"event-photos-close"_s);
    m_close->setFixedSize(kButtonSide, kButtonSide);
    m_selectCount->setObjectName(u"event-photos-select-count"_s);
    m_delete->setObjectName(u"event-photos-delete"_s);
    m_delete->setWeight(QFont::ExtraBold);
    m_cancel->setObjectName(u"event-photos-select-cancel"_s);
    m_grid->setObjectName(u"event-photos-grid"_s);
    m_more->setObjectName(u"event-photos-more"_s);
    m_add->setObjectName(u"event-photos-add"_s);
    m_add->setLeadingIcon(Icon::add, kAddIcon);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWrapped(true);

    QHBoxLayout *titleLine = row(m_titleRow);
    titleLine->addWidget(m_heading, 1);
    titleLine->addWidget(m_close);
    QHBoxLayout *selectLine = row(m_selectRow);
    selectLine->addWidget(m_selectCount, 1);
    selectLine->addWidget(m_delete);
    selectLine->addWidget(m_cancel);

    auto *column = new QVBoxLayout(this);
    // The right margin is 18 - 6 = 12, and the body below adds 6 again. The close button thus sits
    // 12 from the edge, while the grid keeps the full 18.
    column->setContentsMargins(kPadding, kPadding - 6, kPadding - 6, kPadding);
    column->setSpacing(kGap);
    column->addWidget(m_titleRow);
    column->addWidget(m_selectRow);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 6, 0);
    body->setSpacing(kGap);
    body->addWidget(m_grid);
    body->addWidget(m_more, 0, Qt::AlignHCenter);
    body->addWidget(m_add, 0, Qt::AlignHCenter);
    body->addWidget(m_hint);
    column->addLayout(body);

    connect(m_close, &QAbstractButton::clicked, this, [this] { m_result.dismiss(); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        m_selection.clear();
        rebuild();
    });
    connect(m_delete, &QAbstractButton::clicked, this, &EventPhotosDialog::deleteSelected);
    connect(m_more, &QAbstractButton::clicked, this, [this] {
        // Index 9 is the tenth photo, the first one the grid leaves out. The size is tested at the
        // click, since at() must not be asked for an index past the end.
        if (m_photos.size() > shownAtMost)
            m_result.close(m_photos.at(shownAtMost));
    });
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_result.close(AddMorePhotos{}); });

    state::Watcher *watcher = container.watcher(this);
    // Watching starts after the widgets exist and are laid out, because the callbacks use the grid
    // and rebuild() touches nearly all of them.
    watcher->watch(photosProvider, [this](const state::AsyncValue<QList<DayPhoto>> &photos) {
        // Keeps a list that has no value yet apart from one known to be empty; only the latter may
        // close the dialog in rebuild().
        m_listKnown = photos.hasValue();
        m_photos = photosOfEvent(photos.latestOr({}), m_eventId);
        rebuild();
    });
    watcher->watch(photoFilesVersionProvider, [this](int version) {
        m_filesVersion = version;
        // Tiles made later get m_filesVersion in their constructor; those already in the grid have
        // to be told here.
        for (QWidget *tile : m_grid->tiles())
            static_cast<EventPhotoTile *>(tile)->setFilesVersion(version);
    });
}

EventPhotosDialog::~EventPhotosDialog() = default;

// The first photo toggled on starts selection mode and the last one toggled off ends it, as
// rebuild() goes by whether anything is selected.
void EventPhotosDialog::toggle(const QString &photoId)
{
    m_selection.toggle(photoId);
    rebuild();
}

void EventPhotosDialog::rebuild()
{
    // m_closing lets only the first rebuild queue a dismissal; another may well run before the
    // queued call does.
    if (m_listKnown && m_photos.isEmpty() && !m_closing) {
        // After this turn: the list may be changing under a click that is still running.
        m_closing = true;
        QMetaObject::invokeMethod(
            this, [this] { m_result.dismiss(); }, Qt::QueuedConnection);
    }
    // Comes before `selecting` is taken, so that the title, the buttons and the tiles go by a
    // selection matched against the present photos.
    m_selection.keepAmong(m_photos);
    const bool selecting = !m_selection.isEmpty();
    const auto count = m_photos.size();

    m_titleRow->setVisible(!selecting);
    m_selectRow->setVisible(selecting);
    m_heading->setText(u"%1 · 사진 %2장"_s.arg(m_title).arg(count));
    m_selectCount->setText(u"%1장 선택됨"_s.arg(m_selection.size()));
    m_delete->setEnabled(!m_busy.isSet());
    m_cancel->setEnabled(!m_busy.isSet());

    const QList<DayPhoto> shown = m_photos.mid(0, shownAtMost);
    // Four photos make two rows of two; a fifth switches to three columns, and nine fill three
    // rows.
    m_grid->setColumns(shown.size() <= 4 ? 2 : 3);
    QList<KeyedItem> tiles;
    for (const DayPhoto &photo : shown) {
        // The handlers keep the photo's id, not the photo. A tap looks it up in m_photos at that
        // moment, so the choice carries the present data, and a photo that has left the list is
        // ignored.
        tiles.append(KeyedItem(photo.id, photo, [this](const DayPhoto &tilePhoto) {
            auto *tile = new EventPhotoTile(tilePhoto, m_folder, m_filesVersion);
            connect(tile, &SelectableTile::longPressed, this, [this, id = tilePhoto.id] { toggle(id); });
            connect(tile, &SelectableTile::tapped, this, [this, id = tilePhoto.id] {
                if (!m_selection.isEmpty()) {
                    toggle(id);
                    return;
                }
                const auto found = std::find_if(m_photos.begin(), m_photos.end(),
                                                [&id](const DayPhoto &candidate) { return candidate.id == id; });
                if (found != m_photos.end())
                    m_result.close(*found);
            });
            return tile;
        }));
    }
    m_grid->setItems(std::move(tiles));
    // Runs after setItems(), since the tiles are fetched by the ids just given to the grid.
    for (const DayPhoto &photo : shown)
        static_cast<EventPhotoTile *>(m_grid->tile(photo.id))->setSelection(selecting, m_selection.contains(photo.id));

    // With 12 photos this says 3. At nine or fewer the number is zero or negative, but the next
    // line hides the button then.
    m_more->setText(u"%1장 더 있어요 · 크게 보기"_s.arg(count - shownAtMost));
    m_more->setVisible(count > shownAtMost && !selecting);
    m_add->setVisible(count < 4 && !selecting);
    m_hint->setVisible(count > 0 && !selecting);
    updateGeometry();
}

// The photos to delete are fixed before the question is asked, so its count and the removal speak
// of the same ones, even if the list changes while it is open.
ScreenAction EventPhotosDialog::deleteSelected()
{
    const QList<DayPhoto> targets = m_selection.among(m_photos);
    if (targets.isEmpty() || m_busy.isSet())
        co_return;
    DeletionQuestion question{.title = u"사진 %1장을 지울까요?"_s.arg(targets.size()),
                              .text = u"지운 사진은 되돌릴 수 없어요."_s,
                              .action = u"삭제"_s,
                              .actionKey = u"confirm-delete-photos"_s,
                              .dialogKey = u"delete-photos-dialog"_s};
    const bool confirmed = co_await confirmDeletion(this, std::move(question));
    // Taken only after a yes, so the dialog is not busy while the question is open. An empty
    // result stands for a no as well as for a flag that could not be held; otherwise the hold
    // lasts until this coroutine ends.
    const std::optional<BusyFlag::Hold> busy = confirmed ? m_busy.hold() : std::nullopt;
    if (!busy)
        co_return;
    QCoro::Task<bool> removal =
        reportingFailure(m_container.read(photoServiceProvider)->removeAll(targets), MessageBar::of(this));
    const bool removed = co_await std::move(removal);
    // After a reported failure the selection stays, so the same photos can be tried again.
    if (removed)
        m_selection.clear();
}

QSize EventPhotosDialog::sizeHint() const
{
    // The width is fixed and the height is worked out for it, because the wrapped hint needs more
    // lines the narrower it gets.
    return {kWidth, wantedTotalHeight(layout(), kWidth)};
}

QCoro::Task<> showEventPhotosDialog(const QWidget *context, state::Container &container, const QString &photoFolder,
                                    const QString &eventId, const QString &title, std::function<void()> addMore,
                                    std::function<void(const DayPhoto &)> open)
{
    // The dialog's task is made before the await: GCC destroys a capturing lambda inside an awaited
    // expression twice.
    QCoro::Task<std::optional<EventPhotosChoice>> dialog = showCenteredDialog<EventPhotosChoice>(
        context, [&container, photoFolder, eventId, title](RouteResult<EventPhotosChoice> result) {
            // The lambda copies the strings but holds the container by reference, so the container
            // must outlive the dialog.
            return new EventPhotosDialog(container, photoFolder, eventId, title, result);
        });
    const std::optional<EventPhotosChoice> choice = co_await std::move(dialog);
    if (!choice)
        co_return;
    if (const auto *photo = std::get_if<DayPhoto>(&*choice))
        open(*photo);
    else
        addMore();
}

} // namespace velto
