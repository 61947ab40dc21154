#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "photo_lists.h"
#include "widgets/frame/screen_action.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class AddPhotoTile;
class DayNoteCard;
class DayPhotoTile;
class TextButton;
class TextView;
class KeyedGrid;

// The photo mode of the calendar's day panel: the day's one-line note over the photos filed under
// the day, after an add tile. A tap opens a photo in the viewer, a long press starts a selection
// whose photos can be deleted together. It follows the photo, event and theme lists.
class DayPhotosView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columns = 4;
    static constexpr int gap = 6;

    DayPhotosView(state::Container &container, const QDate &day, std::function<void()> onAdd,
                  QWidget *parent = nullptr);

    // Another day empties the selection and brings that day's note in a fresh card.
    void setDay(const QDate &day);
    [[nodiscard]] const QDate &day() const { return m_day; }
    [[nodiscard]] const PhotoSelection &selection() const { return m_selection; }
    [[nodiscard]] KeyedGrid *grid() const { return m_grid; }
    [[nodiscard]] DayNoteCard *noteCard() const { return m_note; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenAction deleteSelected();
    ScreenAction openViewer(DayPhoto photo);
    void toggle(const QString &photoId);
    // Shows the day's photos and the selection as they are now.
    void rebuild();
    void refreshTiles();

    state::Container &m_container;
    QDate m_day;
    std::function<void()> m_onAdd;
    QList<DayPhoto> m_photos;
    QList<Event> m_events;
    QList<EventTheme> m_themes;
    std::optional<QString> m_folder;
    int m_filesVersion = 0;
    PhotoSelection m_selection;

    DayNoteCard *m_note = nullptr;
    QWidget *m_selectRow;
    TextView *m_selectCount;
    TextButton *m_cancel;
    TextButton *m_delete;
    AddPhotoTile *m_add;
    QWidget *m_emptyRow;
    TextView *m_emptyText;
    KeyedGrid *m_grid;
};

} // namespace velto
