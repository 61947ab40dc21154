/*
 * Shows one day's note and photos, and lets photos be selected and deleted together. The watcher
 * copies the latest lists, folder and files version into members and calls rebuild, which derives
 * the whole display from those members and the selection. Taps, long presses, cancelling and a
 * change of day also just change state and call rebuild. It ends in refreshTiles, which gives the
 * photo tiles their folder and dot colour. Viewing and deleting run as coroutines that start from
 * the state at that moment.
 */
#include "day_photos_view.h"

#include "add_photo_tile.h"
#include "day_note_card.h"
#include "day_photo_tile.h"
#include "photo_viewer_screen.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/open_route.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kNoteGap = 14;
constexpr int kEmptyGap = 14;

constexpr TextLook kCountLook{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};

} // namespace

DayPhotosView::DayPhotosView(state::Container &container, const QDate &day, std::function<void()> onAdd,
                             QWidget *parent)
    : QWidget(parent), m_container(container), m_day(day), m_onAdd(std::move(onAdd)), m_selectRow(new QWidget),
      m_selectCount(new TextView({}, kCountLook)), m_cancel(new TextButton(u"취소"_s, &VeltoColors::inkSoft)),
      m_delete(new TextButton(u"삭제"_s, &AppColorScheme::error)), m_add(new AddPhotoTile), m_emptyRow(new QWidget),
      m_emptyText(new TextView(u"이날의 사진을 담아 보세요"_s, kEmptyLook)),
      m_grid(new KeyedGrid(columns, gap, KeyedGrid::Sizing::fill))
{
    m_add->setAccessibleName(u"사진 담기"_s);
    m_selectCount->setObjectName(u"day-photos-select-count"_s);
    m_cancel->setObjectName(u"day-photos-select-cancel"_s);
    m_delete->setObjectName(u"day-photos-delete"_s);
    m_emptyText->setObjectName(u"day-photos-empty"_s);

    auto *selectLine = new QHBoxLayout(m_selectRow);
    selectLine->setContentsMargins(0, 0, 0, 0);
    selectLine->addWidget(m_selectCount, 1);
    selectLine->addWidget(m_cancel);
    selectLine->addWidget(m_delete);
    auto *emptyLine = new QHBoxLayout(m_emptyRow);
    emptyLine->setContentsMargins(0, 0, 0, 0);
    emptyLine->setSpacing(kEmptyGap);
    emptyLine->addWidget(m_emptyText, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(kNoteGap);
    column->addWidget(m_selectRow);
    column->addWidget(m_emptyRow);
    column->addWidget(m_grid);
    // Spare height collects below the grid, so the content stays at the top.
    column->addStretch();
    m_selectRow->hide();
    // This has to follow the building of the column, because setDay inserts the note card into it.
    // It also runs the first rebuild, which gives the add tile its place.
    setDay(day);

    connect(m_add, &QAbstractButton::clicked, this, [this] {
        if (m_onAdd)
            m_onAdd();
    });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        m_selection.clear();
        rebuild();
    });
    connect(m_delete, &QAbstractButton::clicked, this, &DayPhotosView::deleteSelected);

    // One callback takes all five values, so a change in any of them redraws from a matching set.
    // Lists without a value count as empty, while a missing folder stays unset and keeps the
    // viewer closed.
    container.watcher(this)->watchAll(
        photosProvider, photoDirProvider, photoFilesVersionProvider, eventsProvider, themesProvider,
        [this](const state::AsyncValue<QList<DayPhoto>> &photos, const state::AsyncValue<QString> &folder,
               int filesVersion, const state::AsyncValue<QList<Event>> &events,
               const state::AsyncValue<QList<EventTheme>> &themes) {
            m_photos = photos.latestOr({});
            m_folder = folder.latest();
            m_filesVersion = filesVersion;
            m_events = events.latestOr({});
            m_themes = themes.latestOr({});
            rebuild();
        });
}

void DayPhotosView::setDay(const QDate &day)
{
    // The same day keeps its card, and with it any text being typed and the selection. During
    // construction m_day already equals the day, so the missing note is what lets the first call
    // through.
    if (m_note != nullptr && day == m_day)
        return;
    m_day = day;
    m_selection.clear();
    auto *note = new DayNoteCard(m_container, day);
    auto *column = static_cast<QVBoxLayout *>(layout());
    if (m_note != nullptr) {
        // replaceWidget hands back the old layout item, which the caller must delete; the old card
        // itself is left untouched.
        delete column->replaceWidget(m_note, note);
        // The card's destructor saves its text, so a note still being typed is not lost when the
        // day changes.
        delete m_note;
    } else {
        column->insertWidget(0, note);
    }
    m_note = note;
    rebuild();
}

void DayPhotosView::toggle(const QString &photoId)
{
    m_selection.toggle(photoId);
    rebuild();
}

void DayPhotosView::rebuild()
{
    const QList<DayPhoto> photos = photosOfDay(m_photos, m_day);
    // Selection mode has no flag of its own: it lasts as long as something is selected, so
    // unselecting the last photo ends it.
    const bool selecting = !m_selection.isEmpty();
    m_selectRow->setVisible(selecting);
    m_selectCount->setText(u"%1장 선택됨"_s.arg(m_selection.size()));

    if (photos.isEmpty()) {
        // The add tile stands beside the empty text; the grid leaves it to the row.
        m_emptyRow->layout()->removeWidget(m_add);
        // Inserting makes the row the tile's parent before the grid is emptied. On a repeated
        // rebuild of an empty day the tile is already here, which is why it is taken out first.
        static_cast<QHBoxLayout *>(m_emptyRow->layout())->insertWidget(0, m_add);
        m_grid->setItems({});
    } else {
        // The add item hands over the one existing tile instead of creating another, since the
        // empty row shares it.
        QList<KeyedItem> tiles{KeyedItem(u"add"_s, [this] { return m_add; })};
        for (const DayPhoto &photo : photos) {
            // The photo's id is the key by which the tile is looked up again below.
            tiles.append(KeyedItem(photo.id, photo, [this](const DayPhoto &shown) {
                auto *tile = new DayPhotoTile(shown);
                connect(tile, &SelectableTile::longPressed, this, [this, id = shown.id] { toggle(id); });
                // While a selection exists a tap adds or removes the photo. Otherwise it opens the
                // viewer, but not before the folder is known, because openViewer reads it
                // unchecked.
                connect(tile, &SelectableTile::tapped, this, [this, shown] {
                    if (!m_selection.isEmpty())
                        toggle(shown.id);
                    else if (m_folder)
                        openViewer(shown);
                });
                return tile;
            }));
        }
        m_grid->setItems(std::move(tiles));
        // Runs after setItems, when the tiles for the current photos are in the grid. Unselected
        // tiles are told too, since the selection mode changes their look as well.
        for (const DayPhoto &photo : photos)
            static_cast<DayPhotoTile *>(m_grid->tile(photo.id))
                ->setSelection(selecting, m_selection.contains(photo.id));
    }
    m_emptyRow->setVisible(photos.isEmpty());
    m_grid->setVisible(!photos.isEmpty());
    refreshTiles();
    updateGeometry();
}

void DayPhotosView::refreshTiles()
{
    const Brightness brightness = themeOf(this)->brightness;
    for (QWidget *widget : m_grid->tiles()) {
        // The cast yields null for the add tile, which has neither picture nor dot.
        auto *tile = qobject_cast<DayPhotoTile *>(widget);
        if (tile == nullptr)
            continue;
        tile->setFolder(m_folder, m_filesVersion);
        const std::optional<Event> event = linkedEvent(tile->photo(), m_events);
        if (!event) {
            tile->setLinkColor(std::nullopt);
            continue;
        }
        // A linked event without a theme colour of its own still gets a dot, in the secondary
        // accent.
        tile->setLinkColor(eventThemeColor(*event, m_themes, brightness).value_or(velto(this).secondaryAccent));
    }
}

void DayPhotosView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The add tile is a tile of the grid, also when it stands alone beside the empty text.
    const int side = qFloor((width() - (columns - 1) * gap) / double(columns));
    m_add->setFixedSize(side, side);
}

// Requires m_folder to hold a value. The photo is taken by value so that the coroutine keeps its
// own copy, and the page builder captures copies and a container pointer rather than this view, so
// later changes to the day or folder do not affect it.
ScreenAction DayPhotosView::openViewer(DayPhoto photo)
{
    const QDate day = m_day;
    const QString folder = *m_folder;
    state::Container *container = &m_container;
    QCoro::Task<std::optional<NoResult>> viewer = pushPage(
        this, [container, day, photo, folder] { return new PhotoViewerScreen(*container, day, photo.id, folder); });
    co_await std::move(viewer);
}

ScreenAction DayPhotosView::deleteSelected()
{
    // The targets are fixed before the question is asked, so the number in the question is the
    // number removed, even if the lists change while the dialog is open.
    const QList<DayPhoto> targets = m_selection.among(photosOfDay(m_photos, m_day));
    if (targets.isEmpty())
        co_return;
    DeletionQuestion question{.title = u"사진 %1장을 삭제할까요?"_s.arg(targets.size()),
                              .text = u"이 날짜에서 사진이 지워져요."_s,
                              .action = u"삭제"_s,
                              .actionKey = u"day-photos-delete-action"_s,
                              .dialogKey = u"confirm-delete-day-photos"_s};
    const bool confirmed = co_await confirmDeletion(this, std::move(question));
    if (!confirmed)
        co_return;
    QCoro::Task<bool> removal =
        reportingFailure(m_container.read(photoServiceProvider)->removeAll(targets), MessageBar::of(this));
    // A failed removal leaves the selection as it was, ready for another try; the rebuild follows
    // either way.
    if (co_await std::move(removal))
        m_selection.clear();
    rebuild();
}

} // namespace velto
