/*
 * Paints an illustration of a screenshot turning into a calendar event: a tilted sheet, a sparkle
 * and a small event card on a glowing background. paintEvent draws the background, then moves from
 * left to right, with one helper for the sheet and one for the event. The figures have fixed sizes
 * and are centred as a group, so a wider card only adds space around them.
 */
#include "capture_hero_card.h"

#include "models/friend.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kHeight = 160;
constexpr double kRadius = 22;
constexpr QSizeF kPaper{74, 96};
constexpr double kPaperTurn = -0.1; // radians, anticlockwise
constexpr double kMiniWidth = 150;
constexpr double kMiniHeight = 84;
constexpr double kGap = 14;
constexpr double kSparkle = 20;

// Leaves its pen and brush set on the painter, so whatever is drawn afterwards has to choose its
// own.
void roundedBox(QPainter &painter, const QRectF &box, double radius, const QColor &fill, const QPen &pen = Qt::NoPen)
{
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
}

// A sketch of a screenshot: four lines of text, one of them marked as found.
void paintPaper(QPainter &painter, const VeltoColors &colors, const QRectF &sheet)
{
    roundedBox(painter, sheet, 10, colors.paper, QPen(colors.outline, 1));
    const struct {
        double width;
        QColor color;
        bool outlined;
    } bars[] = {{40, colors.outline, false},
                {52, withOpacity(colors.accent, 0.7), false},
                {52, colors.paper, true},
                {34, withOpacity(colors.accent, 0.7), false}};
    // Each bar is 9 high with 12 below it, so they start at 16, 37, 58 and 79 and the last ends at
    // 88 on a sheet 96 high. A fifth would run off the sheet.
    double y = sheet.top() + 16;
    for (const auto &bar : bars) {
        const QRectF box(sheet.left() + 11, y, bar.width, 9);
        roundedBox(painter, box, 5, bar.color, bar.outlined ? QPen(colors.highlight, 1.6) : QPen(Qt::NoPen));
        y += 9 + 12;
    }
}

// Draws the event at fixed offsets from the card's corner. Fonts are set in pixels to suit the
// fixed text boxes, so a larger font needs larger boxes and a taller card.
void paintMiniEvent(QPainter &painter, const AppTheme &theme, const QRectF &card)
{
    const VeltoColors &colors = theme.velto;
    roundedBox(painter, card, 14, theme.colorScheme.surface, QPen(theme.dividerColor, 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.complementAccent);
    painter.drawEllipse(QRectF(card.left() + 12, card.top() + 17, 7, 7));
    QFont small = theme.baseFont();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(colors.inkSoft);
    painter.drawText(QRectF(card.left() + 24, card.top() + 12, card.width() - 36, 16), Qt::AlignVCenter, u"약속"_s);
    QFont title = theme.baseFont();
    title.setPixelSize(15);
    title.setWeight(QFont::ExtraBold);
    painter.setFont(title);
    painter.setPen(theme.colorScheme.onSurface);
    painter.drawText(QRectF(card.left() + 12, card.top() + 30, card.width() - 24, 22), Qt::AlignVCenter,
                     u"성수 카페"_s);
    painter.setFont(small);
    painter.setPen(colors.inkSoft);
    painter.drawText(QRectF(card.left() + 12, card.top() + 54, card.width() - 24, 16), Qt::AlignVCenter,
                     u"10월 24일 토 · 오후 2:00"_s);
    // The tick straddles the corner: 8 of its 22 lie beyond the right edge and 8 above the top, so
    // the caller must leave room there.
    const QRectF tick(card.right() - 14, card.top() - 8, 22, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.accent);
    painter.drawEllipse(tick);
    paintIcon(painter, Icon::check, tick.adjusted(4, 4, -4, -4), friendInk(colors.accent));
}

} // namespace

CaptureHeroCard::CaptureHeroCard(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CaptureHeroCard::sizeHint() const
{
    // The width is only a starting wish, as the size policy lets the card expand; the height is
    // fixed.
    return {360, kHeight};
}

void CaptureHeroCard::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(rect());
    // The glow's centre lies a tenth of the width right of the middle. At a width of 360 both the
    // centre and the radius are 216, so the colour has faded to the surface at the left edge,
    // level with the centre, but not at the right.
    QRadialGradient glow(QPointF(card.center().x() + card.width() * 0.1, card.center().y()), card.width() * 0.6);
    glow.setColorAt(0, colors.accentSoft);
    glow.setColorAt(1, theme->colorScheme.surface);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(shape, glow);

    // The parts and gaps add up to 74 + 14 + 20 + 14 + 150 = 272. On a card 360 wide the sheet
    // starts at 44, the sparkle at 132 and the event at 166.
    const double total = kPaper.width() + kGap + kSparkle + kGap + kMiniWidth;
    double x = card.center().x() - total / 2;
    const QRectF paper(QPointF(x, card.center().y() - kPaper.height() / 2), kPaper);
    // Rotation turns about the painter's origin, so the origin is moved to the sheet's centre and
    // back. Without the restore, the sparkle and the event would be tilted too.
    painter.save();
    painter.translate(paper.center());
    painter.rotate(qRadiansToDegrees(kPaperTurn));
    painter.translate(-paper.center());
    paintPaper(painter, colors, paper);
    painter.restore();
    x += kPaper.width() + kGap;
    paintIcon(painter, Icon::autoAwesome, QRectF(x, card.center().y() - kSparkle / 2, kSparkle, kSparkle),
              colors.accent);
    x += kSparkle + kGap;
    paintMiniEvent(painter, *theme, QRectF(x, card.center().y() - kMiniHeight / 2, kMiniWidth, kMiniHeight));
}

} // namespace velto
