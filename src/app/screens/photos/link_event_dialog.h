#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/route_result.h"

#include <QList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The answer of the link dialog: the event to link the photo to; none unlinks it.
struct LinkResult {
    std::optional<QString> eventId;
};

// "일정 연결하기": one row per event of the photo's day with its theme's colour and a check on
// the linked one, and "연결 해제" for a photo that has an event. A day without events says so.
class LinkEventDialog final : public DialogSurface
{
    Q_OBJECT

public:
    LinkEventDialog(const DayPhoto &photo, const QList<Event> &events, const QList<EventTheme> &themes,
                    RouteResult<LinkResult> result, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};

// Asks which of the day's events the photo belongs to; none when the dialog is dismissed.
[[nodiscard]] QCoro::Task<std::optional<LinkResult>> askLinkEvent(const QWidget *context, const DayPhoto &photo,
                                                                  const QList<Event> &events,
                                                                  const QList<EventTheme> &themes);

} // namespace velto
