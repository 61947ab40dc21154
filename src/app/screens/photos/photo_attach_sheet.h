#pragma once

#include "models/day_photo.h"
#include "providers/photos/photo_providers.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class PhotoPicker;
class PicksCard;
class ScrollPane;
class SheetHeader;
class SourceButton;
class TextView;
class VisibilityPicker;

// The one place where photos enter the calendar: the user picks pictures from the library for a
// day (and for one event, within its room of 4 photos), chooses who may see them and attaches
// them through the photo service. Closes with what the attach did once it added a photo; every
// other way out gives none. Outcomes of its own steps show in the sheet, never in the message bar.
class PhotoAttachSheet : public QWidget
{
    Q_OBJECT

public:
    // One picked picture, with the time it was taken when its file says so.
    struct Picked {
        QString path;
        std::optional<QDateTime> takenAt;
    };

    PhotoAttachSheet(state::Container &container, const QDate &day, const std::optional<QString> &eventId,
                     RouteResult<AttachOutcome> result, QWidget *parent = nullptr);
    ~PhotoAttachSheet() override;

    [[nodiscard]] const QList<Picked> &picked() const { return m_picked; }
    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }
    // How many more photos the event can take; none without an event.
    [[nodiscard]] std::optional<int> room() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenAction fromLibrary();
    ScreenAction attach();

    void setError(const std::optional<QString> &message);
    void removePick(const QString &path);
    // Shows the picks, the room and the done button as the state now is.
    void refresh();

    state::Container &m_container;
    QDate m_day;
    std::optional<QString> m_eventId;
    RouteResult<AttachOutcome> m_result;
    std::shared_ptr<PhotoPicker> m_picker;
    QList<DayPhoto> m_photos;

    QList<Picked> m_picked;
    QString m_visibility;
    // The attach's hold once the sheet closes with what it added, so that nothing is added twice
    // meanwhile. Before the flag, so that it ends after it and touches nothing.
    std::optional<BusyFlag::Hold> m_closing;
    BusyFlag m_busy{[this](bool) { refresh(); }};

    SheetHeader *m_header;
    ScrollPane *m_scroll;
    QWidget *m_body;
    TextView *m_room = nullptr;
    SourceButton *m_source;
    TextView *m_error;
    VisibilityPicker *m_visibilityPicker;
    PicksCard *m_picks;
};

// Opens the attach sheet for `day` and, when given, the event the photos are for. What the attach
// did, or none when the sheet closed without adding a photo.
[[nodiscard]] QCoro::Task<std::optional<AttachOutcome>> showPhotoAttachSheet(const QWidget *context,
                                                                             state::Container &container,
                                                                             const QDate &day,
                                                                             const std::optional<QString> &eventId);

} // namespace velto
