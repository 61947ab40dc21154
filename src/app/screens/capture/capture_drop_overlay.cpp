/*
 * Paints a translucent sheet and a centred, wrapped message over its whole area. The text is drawn
 * rather than held in a child widget, so the constructor also sets it as the accessible name.
 */
#include "capture_drop_overlay.h"

#include "capture_title_look.h"
#include "theme/theme_scope.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kSurfaceOpacity = 0.7;
const QString kText = u"여기에 놓으면 캡처를 올려요"_s;
} // namespace

CaptureDropOverlay::CaptureDropOverlay(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"capture-drop-overlay"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(kText);
}

void CaptureDropOverlay::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QColor surface = theme->colorScheme.surface;
    // Changes a copy of the theme's colour; at 0.7, three tenths of what lies beneath still shows
    // through.
    surface.setAlphaF(kSurfaceOpacity);
    QPainter painter(this);
    painter.fillRect(rect(), surface);
    const TextLook look = captureTitleLook(22);
    painter.setFont(theme->font(look.styleIn(*theme)));
    painter.setPen(look.colorIn(*theme));
    painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextWordWrap, kText);
}

} // namespace velto
