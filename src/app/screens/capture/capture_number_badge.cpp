/*
 * Paints a number in the middle of a filled disc of a fixed size, taking font and colors from the
 * theme at each paint.
 */
#include "capture_number_badge.h"

#include "models/friend.h"
#include "theme/theme_scope.h"

#include <QPainter>

namespace velto {

namespace {
constexpr double kDigitScale = 0.58;
} // namespace

CaptureNumberBadge::CaptureNumberBadge(int number, int size, QWidget *parent)
    : QWidget(parent), m_number(number), m_size(size)
{
    setFixedSize(size, size);
    // Presses pass through to the parent, so a marker box gets the clicks made on its number.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptureNumberBadge::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor disc = theme->velto.highlight;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(rect()));
    QFont font = theme->baseFont();
    // The digits grow with the disc: a size of 22 gives 12.76, rounded to 13 pixels.
    font.setPixelSize(qRound(kDigitScale * m_size));
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    painter.setPen(friendInk(disc));
    painter.drawText(QRectF(rect()), Qt::AlignCenter, QString::number(m_number));
}

} // namespace velto
