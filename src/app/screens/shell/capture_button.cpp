#include "capture_button.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kGlyph = 24;
// The room the shadow takes when the disc stands highest: it spreads as far as the disc stands high
// and falls a quarter of that, and fades out a pixel before the button's edge.
constexpr int kShadowRoom = elevations::liftedDisc + elevations::liftedDisc / 4 + 1;
} // namespace

CaptureButton::CaptureButton(QWidget *parent) : Pressable(parent)
{
    setAccessibleName(u"캡처 등록"_s);
    setToolTip(u"캡처 등록"_s);
    setFixedSize(diameter + 2 * kShadowRoom, diameter + 2 * kShadowRoom);
}

void CaptureButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void CaptureButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QRectF disc(kShadowRoom, kShadowRoom, diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A soft shadow below the disc, wider and further down the higher it stands.
    const int lift = elevation();
    const double fall = lift / 4.0;
    for (int spread = lift; spread > 0; --spread) {
        painter.setBrush(withOpacity(theme->colorScheme.scrim, 0.05));
        painter.drawEllipse(disc.adjusted(-spread, -spread + fall, spread, spread + fall));
    }
    painter.setBrush(theme->colorScheme.primary);
    painter.drawEllipse(disc);
    QPainterPath shape;
    shape.addEllipse(disc);
    paintStates(painter, shape, theme->colorScheme.onPrimary);
    const QRectF glyph(disc.center().x() - kGlyph / 2.0, disc.center().y() - kGlyph / 2.0, kGlyph, kGlyph);
    paintIcon(painter, Icon::addPhoto, glyph, theme->colorScheme.onPrimary);
}

} // namespace velto
