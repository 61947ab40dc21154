#pragma once

#include "models/day_photo.h"
#include "photo_lists.h"
#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <variant>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class IconButton;
class TextButton;
class TextView;
class KeyedGrid;

// What the user chose in the event photos dialog: a photo to open, or adding more.
struct AddMorePhotos {
};
using EventPhotosChoice = std::variant<DayPhoto, AddMorePhotos>;

// The photos linked to one event as a small grid: a tap opens one, a long press starts a
// selection that can be deleted, and "사진 더 담기" asks for more while the event has room. It
// follows the photo list and closes itself when the event has no photo left. It opens nothing
// itself: it closes with the user's choice.
class EventPhotosDialog : public DialogSurface
{
    Q_OBJECT

public:
    // The grid shows this many photos at most.
    static constexpr int shownAtMost = 9;

    EventPhotosDialog(state::Container &container, const QString &photoFolder, const QString &eventId,
                      const QString &title, RouteResult<EventPhotosChoice> result, QWidget *parent = nullptr);
    ~EventPhotosDialog() override;

    [[nodiscard]] const PhotoSelection &selection() const { return m_selection; }
    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }
    [[nodiscard]] KeyedGrid *grid() const { return m_grid; }

    [[nodiscard]] QSize sizeHint() const override;

private:
    ScreenAction deleteSelected();
    void toggle(const QString &photoId);
    // Shows the event's photos and the selection as they are now.
    void rebuild();

    state::Container &m_container;
    QString m_folder;
    QString m_eventId;
    QString m_title;
    RouteResult<EventPhotosChoice> m_result;
    QList<DayPhoto> m_photos;
    bool m_listKnown = false;
    int m_filesVersion = 0;
    PhotoSelection m_selection;
    BusyFlag m_busy{[this](bool) { rebuild(); }};
    bool m_closing = false;

    QWidget *m_titleRow;
    TextView *m_heading;
    IconButton *m_close;
    QWidget *m_selectRow;
    TextView *m_selectCount;
    TextButton *m_delete;
    TextButton *m_cancel;
    KeyedGrid *m_grid;
    TextButton *m_more;
    TextButton *m_add;
    TextView *m_hint;
};

// Shows the event's photos in a modal dialog. After it has closed, calls `open` with the photo
// the user chose, or `addMore` for "사진 더 담기"; neither when it was closed otherwise.
[[nodiscard]] QCoro::Task<> showEventPhotosDialog(const QWidget *context, state::Container &container,
                                                  const QString &photoFolder, const QString &eventId,
                                                  const QString &title, std::function<void()> addMore,
                                                  std::function<void(const DayPhoto &)> open);

} // namespace velto
