/*
 * Builds one entry's card from values and callbacks that are fixed at construction. Clicks, the
 * held pointer, the buttons and the menu actions all end in m_actions; the tile itself never
 * changes the entry. m_pressCancelled ties the gestures together: a mouse press clears it, a long
 * press or cancelPress() sets it, and a click toggles only while it is clear. The entry's colour
 * comes from eventColor(), which restyle() hands to the circle and the tag and paintEvent() uses
 * for the background.
 */
#include "event_tile.h"

#include "event_photo_preview.h"
#include "models/korean_format.h"
#include "run_line.h"
#include "screens/calendar/event_color.h"
#include "theme/theme_scope.h"
#include "theme_tag.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/control_actions.h"
#include "widgets/gestures/long_press.h"
#include "widgets/icons/icon_view.h"
#include "widgets/paint/color_math.h"
#include "widgets/shared_line.h"
#include "widgets/text_view.h"

#include <QAction>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kCheck = 24;
constexpr int kEditIcon = 20;

[[nodiscard]] TextLook titleLook(double strength)
{
    return {&AppTextTheme::bodyLarge, {&AppColorScheme::onSurface, strength}, std::nullopt, QFont::DemiBold};
}

} // namespace

EventTile::EventTile(Event event, std::optional<EventTheme> theme, QList<DayPhoto> photos,
                     std::optional<QString> photoFolder, int photoFilesVersion, EventTileActions actions,
                     Scheduler &scheduler, QWidget *parent)
    : Pressable(parent), m_event(std::move(event)), m_theme(std::move(theme)), m_actions(std::move(actions))
{
    // The event, theme and actions parameters have been moved from, so the code from here on reads
    // the members instead.
    setObjectName(u"event-tile-"_s + m_event.id);
    setAccessibleName(m_event.title);
    // A button's width would be its texts' natural one; the tile takes the width it is given.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    const double s = strength();

    auto *check = new IconView(m_event.done ? Icon::checkCircleFilled : Icon::emptyCircle, kCheck,
                               &AppColorScheme::onSurface, this);
    check->setAccessibleName(m_event.done ? u"완료됨"_s : u"완료 안 됨"_s);
    // From here on a palette change may reach restyle(), which copes with m_tag still being null.
    m_check = check;

    auto *title = new TextView(m_event.title, titleLook(s));
    title->setObjectName(u"event-title"_s);
    title->setElided(true);
    title->setStruckOut(m_event.done);
    auto *titleLine = new SharedLine(8);
    titleLine->add(title);
    if (m_theme) {
        m_tag = new ThemeTag(m_theme->name);
        titleLine->add(m_tag);
    }

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(titleLine);
    column->addWidget(new RunLine(m_event, scheduler, this));
    if (!m_event.allDay) {
        // An open entry gets 1.0 * 0.65 + 0.1 = 0.75 and a done one 0.5 * 0.65 + 0.1 = 0.425, so
        // the time stays fainter than the title in both states.
        auto *time =
            new TextView(timeText(m_event), {&AppTextTheme::bodySmall, {&AppColorScheme::onSurface, s * 0.65 + 0.1}});
        time->setObjectName(u"event-time"_s);
        column->addSpacing(2);
        column->addWidget(time);
    }
    if (!m_event.memo.isEmpty()) {
        auto *memo = new TextView(m_event.memo, {&AppTextTheme::bodySmall, {&AppColorScheme::onSurface, s}});
        memo->setObjectName(u"event-memo"_s);
        memo->setMaximumLines(2);
        column->addSpacing(4);
        column->addWidget(memo);
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 6, 12);
    row->setSpacing(0);
    row->addWidget(check, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addLayout(column, 1);
    // Photos with a folder show the preview, and no photos with an addPhoto callback show the add
    // button. Photos without a folder show neither.
    if (!photos.isEmpty() && photoFolder) {
        auto *preview = new EventPhotoPreview(photos, *photoFolder, photoFilesVersion, this);
        preview->setObjectName(u"event-photo-"_s + m_event.id);
        // Copied for the closure, because the photos parameter is gone by the time of a tap.
        const DayPhoto first = photos.front();
        // Calling an empty std::function throws, so the two photo callbacks are connected only
        // when they are set. toggle and edit are called without a check and must be given.
        if (m_actions.openPhoto)
            connect(preview, &EventPhotoPreview::opened, this, [this, first] { m_actions.openPhoto(first); });
        if (m_actions.addPhoto)
            connect(preview, &EventPhotoPreview::addRequested, this, [this] { m_actions.addPhoto(); });
        row->addWidget(preview, 0, Qt::AlignVCenter);
    } else if (photos.isEmpty() && m_actions.addPhoto) {
        auto *add = new IconButton(Icon::add, u"사진 추가"_s,
                                   {.iconSize = kEditIcon, .ink = {&AppColorScheme::onSurface, 0.6}}, this);
        add->setObjectName(u"add-photo-"_s + m_event.id);
        connect(add, &QAbstractButton::clicked, this, [this] { m_actions.addPhoto(); });
        row->addWidget(add, 0, Qt::AlignVCenter);
    }
    auto *edit = new IconButton(Icon::edit, u"일정 수정"_s,
                                {.iconSize = kEditIcon, .ink = {&AppColorScheme::onSurface, 0.6}}, this);
    edit->setObjectName(u"event-edit"_s);
    connect(edit, &QAbstractButton::clicked, this, [this] { m_actions.edit(); });
    row->addWidget(edit, 0, Qt::AlignVCenter);

    addTileActions();
    // The right click and the menu key open the tile's menu; only the held pointer edits.
    auto *hold = new LongPress(this, LongPress::Ways::holdOnly);
    connect(hold, &LongPress::pressed, this, [this] {
        // Marks the press as used before edit() runs, so that the release after a hold does not
        // toggle as well. A press that was already cancelled, by a drag for instance, ends here
        // without editing.
        if (std::exchange(m_pressCancelled, true))
            return;
        m_actions.edit();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_pressCancelled)
            m_actions.toggle();
    });
    // The circle was made in the surface's ink; this first call gives it and the tag the entry's
    // colour.
    restyle();
}

// These actions go straight to the callbacks without looking at m_pressCancelled: a menu choice or
// a shortcut is not a press that a hold or a drag could claim.
void EventTile::addTileActions()
{
    // The wording names what the action will do and is fixed here, so it holds only as long as a
    // changed entry gets a new tile.
    auto *toggle = new QAction(m_event.done ? u"완료 취소"_s : u"완료로 표시"_s, this);
    toggle->setObjectName(u"tile-toggle"_s);
    connect(toggle, &QAction::triggered, this, [this] { m_actions.toggle(); });
    auto *edit = new QAction(u"수정"_s, this);
    edit->setObjectName(u"tile-edit"_s);
    edit->setShortcut(Qt::Key_F2);
    connect(edit, &QAction::triggered, this, [this] { m_actions.edit(); });
    addActions({toggle, edit});
    if (m_actions.addPhoto) {
        auto *photo = new QAction(u"사진 추가"_s, this);
        photo->setObjectName(u"tile-add-photo"_s);
        connect(photo, &QAction::triggered, this, [this] { m_actions.addPhoto(); });
        addAction(photo);
    }
    offerActions(this);
}

void EventTile::restyle()
{
    const QColor color = eventColor();
    // The filled check of a done entry takes the full colour, the empty circle of an open one a
    // weaker 0.7.
    m_check->setInkColor(m_event.done ? color : withOpacity(color, 0.7));
    if (m_tag != nullptr)
        m_tag->setColor(color);
}

void EventTile::changeEvent(QEvent *event)
{
    // Only the colours handed to the child widgets need renewing here; paintEvent() asks for the
    // theme at each paint.
    Pressable::changeEvent(event);
    // The first change may come while the tile is still being made.
    if (event->type() == QEvent::PaletteChange && m_check != nullptr)
        restyle();
}

void EventTile::cancelPress()
{
    // The flag stops a long press that is still to fire, and setDown(false) drops the pressed
    // state without emitting clicked.
    m_pressCancelled = true;
    setDown(false);
}

QString EventTile::timeText(const Event &event)
{
    if (event.allDay)
        return {};
    return koreanTime(event.startAt.time(), u"a h:mm") + u" – "_s + koreanTime(event.endAt.time(), u"a h:mm");
}

QColor EventTile::eventColor() const
{
    // The qualifier is needed to reach the free function, which the member of the same name would
    // otherwise hide. An entry without a theme passes null.
    return velto::eventColor(m_theme ? &*m_theme : nullptr, *themeOf(this));
}

void EventTile::mousePressEvent(QMouseEvent *event)
{
    // Cleared for each new press; otherwise one hold or drag would leave later clicks without
    // effect. It comes before the base class, so the press is handled with a fresh flag.
    m_pressCancelled = false;
    Pressable::mousePressEvent(event);
}

void EventTile::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor card = theme->cardColor;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Running takes precedence over the entry's colour and its done state. Otherwise the card is
    // tinted with 0.09 of the entry's colour, or 0.04 when done.
    if (m_event.runState() == EventRunState::running) {
        painter.fillPath(shape, alphaBlend(withOpacity(theme->velto.positive, 0.10), card));
        painter.setPen(QPen(withOpacity(theme->velto.positive, 0.65), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inwards on each side keeps the 1 px line inside the widget; centred on the
        // edge, its outer half would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    } else {
        painter.fillPath(shape, alphaBlend(withOpacity(eventColor(), m_event.done ? 0.04 : 0.09), card));
    }
    // Comes last so that the press states lie over the fill.
    paintStates(painter, shape, theme->colorScheme.onSurface);
}

} // namespace velto
