/*
 * Paints the avatars of the picker row: a person with ring, disc, sign, badge and bar, and the
 * dashed circle for adding a friend. A PickerPerson gets its look once; the constructor derives
 * the size, the name label and the markers from it, and paintEvent draws from the same look.
 * Markers and painting share areaIn and badgeIn and repeat the same conditions, so a change to one
 * side must be made on the other as well.
 */
#include "picker_person.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kArea = 46;
constexpr double kRing = 46;
constexpr double kRingWidth = 2;
constexpr double kDisc = 38;
constexpr double kFaded = 0.35;
constexpr double kBadge = 16;
constexpr double kBadgeIcon = 10;
constexpr int kNameGap = 2;
constexpr double kNameSize = 11;
constexpr QSizeF kBar{18, 3};
constexpr int kBarGap = 2;
constexpr double kInkRadius = 12;
constexpr double kAddIcon = 20;

// A keyed child standing where a painted part of the person is, so that tests and assistive
// technology find it; it draws nothing itself.
void placeMarker(QWidget *owner, const QString &key, const QRectF &area)
{
    // The marker lies over the painted part, so it has to let the mouse through or it would take
    // the press meant for the person.
    auto *marker = new QWidget(owner);
    marker->setObjectName(key);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Widgets sit on whole pixels, so the area is widened to the smallest whole rectangle that
    // contains it.
    marker->setGeometry(area.toAlignedRect());
}

[[nodiscard]] QRectF areaIn(const QWidget &widget)
{
    // Centred across and fixed to the top. It reads the current width, so the widget must have its
    // final size before anything is placed by it.
    return {(widget.width() - kArea) / 2, 0, kArea, kArea};
}

[[nodiscard]] QRectF badgeIn(const QRectF &area)
{
    // The badge sits 1 px in from the lower right corner of the 46 px area: it spans 29 to 45 px,
    // counted from the area's left and top edges.
    return {area.right() - 1 - kBadge, area.bottom() - 1 - kBadge, kBadge, kBadge};
}

// The name: bold in the person's colour while on or viewed, else soft or muted.
[[nodiscard]] TextLook nameLook(const PickerPersonLook &look)
{
    const bool strong = look.on || look.viewing;
    return {&AppTextTheme::bodySmall, look.plain ? &VeltoColors::inkSoft : &VeltoColors::inkMuted, kNameSize,
            strong ? QFont::Bold : QFont::Normal};
}

} // namespace

PickerPerson::PickerPerson(const PickerPersonLook &look, QWidget *parent)
    : Pressable(parent), m_look(look), m_name(new TextView(look.name, nameLook(look), this))
{
    setAccessibleName(look.name + (look.on ? u" 켜짐"_s : u" 꺼짐"_s));
    setCheckable(true);
    setChecked(look.on);
    m_name->setObjectName(u"picker-name-"_s + look.name);
    m_name->setElided(true);
    m_name->setAlignment(Qt::AlignCenter);
    // A TextLook names a theme colour and cannot hold a person's own, so that colour is laid over
    // the one nameLook chose.
    if (look.on || look.viewing)
        m_name->setInkColor(look.color);
    // Lets a press on the name reach the person beneath it.
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name->setToolTipOwner(this);
    // Must follow the name's creation, since the height comes from its font, and must precede the
    // lines below, which read width(). Room for the bar is always included, so a person keeps the
    // same height when viewed or not.
    setFixedSize(sizeHint());
    m_name->setGeometry(0, static_cast<int>(kArea) + kNameGap, width(), nameHeight());
    const QRectF area = areaIn(*this);
    const QRectF disc(area.center().x() - kDisc / 2, area.center().y() - kDisc / 2, kDisc, kDisc);
    placeMarker(this, u"picker-circle-"_s + look.name, disc);
    // The two badge markers exclude each other, and checked wins, as in paintEvent. A plain person
    // who is not checked has neither.
    if (look.checked)
        placeMarker(this, u"picker-checked-"_s + look.name, badgeIn(area));
    else if (!look.on && !look.plain)
        placeMarker(this, u"picker-hidden-"_s + look.name, badgeIn(area));
    if (look.viewing) {
        const double top = kArea + kNameGap + nameHeight() + kBarGap;
        placeMarker(this, u"picker-viewing-"_s + look.name,
                    QRectF((width() - kBar.width()) / 2, top, kBar.width(), kBar.height()));
    }
}

int PickerPerson::nameHeight() const
{
    return QFontMetrics(m_name->textFont()).height();
}

QSize PickerPerson::sizeHint() const
{
    // With a name 15 px high this gives 46 + 2 + 15 + 2 + 3 = 68 px.
    return {columnWidth, static_cast<int>(kArea) + kNameGap + nameHeight() + kBarGap + static_cast<int>(kBar.height())};
}

void PickerPerson::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kInkRadius, kInkRadius);
    // Painted first, so that the ring, disc and sign lie over the feedback for presses.
    paintStates(painter, shape, m_look.color);

    const QRectF area = areaIn(*this);
    const QPointF centre = area.center();
    if (m_look.on) {
        painter.setPen(QPen(m_look.color, kRingWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the circle, so the radius is (46 - 2) / 2 = 22 and the ring's
        // outer edge just meets the 46 px area. Its inner edge is at 21, which leaves 2 px of air
        // around the disc of radius 19.
        const double radius = (kRing - kRingWidth) / 2;
        painter.drawEllipse(centre, radius, radius);
    }
    const QRectF disc(centre.x() - kDisc / 2, centre.y() - kDisc / 2, kDisc, kDisc);
    // A plain person has the full disc but no ring. Whoever is neither on nor plain is faded to
    // 0.35 and, unless checked, gets the crossed-out eye below.
    const bool full = m_look.on || m_look.plain;
    painter.setPen(Qt::NoPen);
    painter.setBrush(full ? m_look.color : withOpacity(m_look.color, kFaded));
    painter.drawEllipse(disc);
    QFont sign = font();
    sign.setPixelSize(16);
    sign.setWeight(QFont::ExtraBold);
    painter.setFont(sign);
    painter.setPen(friendInk(m_look.color));
    painter.drawText(disc, Qt::AlignCenter, avatarSign(m_look.name));

    const QRectF badge = badgeIn(area);
    if (m_look.checked) {
        // The surface-coloured outline sets the badge off from the disc, which has the same
        // colour. The ellipse is drawn in by 0.7, half the pen, to stay inside the badge's area.
        painter.setPen(QPen(theme.colorScheme.surface, 1.4));
        painter.setBrush(m_look.color);
        painter.drawEllipse(badge.adjusted(0.7, 0.7, -0.7, -0.7));
        const QPointF middle = badge.center();
        paintIcon(painter, Icon::check,
                  QRectF(middle.x() - kBadgeIcon / 2, middle.y() - kBadgeIcon / 2, kBadgeIcon, kBadgeIcon),
                  friendInk(m_look.color));
    } else if (!full) {
        painter.setPen(QPen(theme.velto.outline, 0.8));
        painter.setBrush(theme.colorScheme.surface);
        painter.drawEllipse(badge.adjusted(0.4, 0.4, -0.4, -0.4));
        const QPointF middle = badge.center();
        paintIcon(painter, Icon::visibilityOff,
                  QRectF(middle.x() - kBadgeIcon / 2, middle.y() - kBadgeIcon / 2, kBadgeIcon, kBadgeIcon),
                  theme.velto.inkMuted);
    }

    if (m_look.viewing) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_look.color);
        // QRect::bottom is the last row inside the rectangle, hence the + 1. A name 15 px high
        // starting at 48 has its bottom at 62, so the bar starts at 62 + 1 + 2 = 65, where the
        // constructor put its marker.
        painter.drawRoundedRect(QRectF((width() - kBar.width()) / 2, m_name->geometry().bottom() + 1 + kBarGap,
                                       kBar.width(), kBar.height()),
                                2, 2);
    }
}

PickerAddPerson::PickerAddPerson(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"picker-add"_s);
    setAccessibleName(u"친구 추가"_s);
    // This short text is what paintEvent draws; the accessible name set above gives the whole
    // action.
    setText(u"추가"_s);
    // Measured from the font it has once in its window, not the one it was made with.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Built from the current font at each call and used by both sizeHint and paintEvent, so the space
// reserved fits the text drawn.
QFont PickerAddPerson::labelFont() const
{
    QFont label = font();
    label.setPixelSize(static_cast<int>(kNameSize));
    return label;
}

QSize PickerAddPerson::sizeHint() const
{
    // Leaves out the bar, since this entry is never viewed.
    return {PickerPerson::columnWidth, static_cast<int>(kArea) + kNameGap + QFontMetrics(labelFont()).height()};
}

void PickerAddPerson::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kInkRadius, kInkRadius);
    paintStates(painter, shape, theme.velto.inkSoft);
    const QRectF area = areaIn(*this);
    const QPointF centre = area.center();
    // Dashes of 4 px every 7 px along a 1.4-px line; Qt counts dashes in line widths.
    QPen dashed(theme.velto.outline, 1.4);
    dashed.setDashPattern({4 / 1.4, 3 / 1.4});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    // The same 38 px disc as a person's, drawn in by half the pen, so the dashed circle lines up
    // with the avatars beside it.
    painter.drawEllipse(
        QRectF(centre.x() - kDisc / 2, centre.y() - kDisc / 2, kDisc, kDisc).adjusted(0.7, 0.7, -0.7, -0.7));
    paintIcon(painter, Icon::add, QRectF(centre.x() - kAddIcon / 2, centre.y() - kAddIcon / 2, kAddIcon, kAddIcon),
              theme.velto.inkSoft);
    painter.setFont(labelFont());
    painter.setPen(theme.velto.inkSoft);
    // The label starts at 46 + 2 = 48 px, level with the names of the people, and is aligned to
    // the top so that extra height does not move it down.
    painter.drawText(QRectF(0, kArea + kNameGap, width(), height() - kArea - kNameGap), Qt::AlignHCenter | Qt::AlignTop,
                     text());
}

} // namespace velto
