/*
 * Measures and paints one fixed word in a rounded cap. sizeHint and paintEvent take their font
 * from capFont, so the room asked for matches the text drawn; a font changed in only one of them
 * would break that.
 */
#include "capture_enter_chip.h"

#include "models/friend.h"
#include "theme/theme_scope.h"

#include <QPainter>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kFontSize = 11;
constexpr double kFillOpacity = 0.18;
constexpr double kRadius = 6;
constexpr int kPadX = 6;
constexpr int kPadY = 2;
const QString kWord = u"Enter"_s;
} // namespace

CaptureEnterChip::CaptureEnterChip(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"capture-enter-chip"_s);
}

QFont CaptureEnterChip::capFont() const
{
    QFont font = themeOf(this)->baseFont();
    font.setPixelSize(qRound(kFontSize));
    font.setWeight(QFont::ExtraBold);
    return font;
}

QSize CaptureEnterChip::sizeHint() const
{
    const QFontMetricsF metrics(capFont());
    // Text measures are fractions and a size is whole, so they are rounded up before the padding
    // is added: a word 31.2 wide gives 32 + 12 = 44.
    return {int(std::ceil(metrics.horizontalAdvance(kWord))) + 2 * kPadX, int(std::ceil(metrics.height())) + 2 * kPadY};
}

void CaptureEnterChip::paintEvent(QPaintEvent *)
{
    const QColor ink = friendInk(velto(this).accent);
    // The fill is the ink itself at 0.18 opacity, so the cap is tinted to match its word on
    // whatever is behind it.
    QColor fill = ink;
    fill.setAlphaF(kFillOpacity);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setFont(capFont());
    painter.setPen(ink);
    painter.drawText(QRectF(rect()), Qt::AlignCenter, kWord);
}

} // namespace velto
