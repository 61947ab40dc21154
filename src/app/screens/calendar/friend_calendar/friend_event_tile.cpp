/*
 * Builds the card for one entry from child text widgets and paints the surface, stripe and outline
 * beneath them. The constructor decides what the card says, and there is no setter, so a changed
 * entry or shown day needs a new tile. The surface and outline colours are read from the theme at
 * each paint, while the stripe keeps the colour given at construction.
 */
#include "friend_event_tile.h"

#include "friend_calendar_rules.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 16;
constexpr int kStripe = 4;
constexpr int kGap = 4;
constexpr int kBadgeGap = 8;

constexpr TextLook kTimeLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::DemiBold};
constexpr TextLook kBusyLook{&AppTextTheme::bodyLarge, &VeltoColors::inkMuted, std::nullopt, QFont::DemiBold};
constexpr TextLook kMemoLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kBadgeLook{&AppTextTheme::bodySmall, &VeltoColors::positiveInk, std::nullopt, QFont::Bold};

// "하는 중" on a pale fill of the positive colour.
class RunningBadge : public QWidget
{
public:
    RunningBadge() : m_text(new TextView(u"하는 중"_s, kBadgeLook))
    {
        setObjectName(u"friend-running"_s);
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(8, 2, 8, 2);
        box->addWidget(m_text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = velto(this).positive;
        fill.setAlphaF(0.14f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }

private:
    TextView *m_text;
};

} // namespace

FriendEventTile::FriendEventTile(const Event &event, const QDate &shownDay, const QColor &friendColor, QWidget *parent)
    : QWidget(parent), m_color(friendColor)
{
    setObjectName(u"friend-event-"_s + event.id);
    const bool busyOnly = event.visibility == EventVisibility::busyOnly;

    auto *timeLine = new QHBoxLayout;
    timeLine->setContentsMargins(0, 0, 0, 0);
    timeLine->setSpacing(kBadgeGap);
    timeLine->addWidget(new TextView(friendEventTimeText(event, shownDay), kTimeLook));
    if (friendEventRunning(event))
        timeLine->addWidget(new RunningBadge);
    timeLine->addStretch();

    // A busy-only entry shows the fixed word even if it carries a title, and the strike-through
    // and the memo below are held back by the same flag.
    auto *title = new TextView(busyOnly ? u"바쁨"_s : event.title, busyOnly ? kBusyLook : kTitleLook);
    title->setObjectName(u"friend-event-title"_s);
    title->setWrapped(true);
    title->setStruckOut(!busyOnly && event.done);

    auto *column = new QVBoxLayout(this);
    // The left margin is 4 + 14 = 18, so the text keeps 14 px from the stripe as it does from the
    // right edge.
    column->setContentsMargins(kStripe + 14, 12, 14, 12);
    column->setSpacing(kGap);
    column->addLayout(timeLine);
    column->addWidget(title);
    if (!busyOnly && !event.memo.isEmpty()) {
        auto *memo = new TextView(event.memo, kMemoLook);
        memo->setObjectName(u"friend-event-memo"_s);
        memo->setWrapped(true);
        column->addWidget(memo);
    }
}

void FriendEventTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColorScheme &scheme = themeOf(this)->colorScheme;
    // Half a pixel in on each side, so the 1-px outline centred on this edge fits the widget: at a
    // width of 200 the edge runs from 0.5 to 199.5 and the stroke covers 0 to 200.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);

    painter.fillPath(shape, scheme.surface);
    // The stripe is a plain rectangle, and the clip gives it the card's round corners. The clip is
    // lifted again before the outline, or the outer half of that stroke would be cut away.
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(card.left(), card.top(), kStripe, card.height()), m_color);
    painter.restore();
    QColor outline = scheme.onSurface;
    outline.setAlphaF(0.08f);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace velto
