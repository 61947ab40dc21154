#include "capture_button.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>

namespace velto {

namespace {
// Room around the disc for its shadow.
constexpr int kShadowRoom = 6;
constexpr int kGlyph = 24;
} // namespace

CaptureButton::CaptureButton(QWidget *parent) : QAbstractButton(parent)
{
    setAccessibleName(QStringLiteral("캡처 등록"));
    setCursor(Qt::PointingHandCursor);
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
    for (int ring = lift * 2; ring > 0; --ring) {
        painter.setBrush(QColor(0, 0, 0, 6));
        painter.drawEllipse(disc.adjusted(-ring / 2.0, -ring / 2.0 + lift, ring / 2.0, ring / 2.0 + lift));
    }
    painter.setBrush(isDown() ? theme->colorScheme.primary.darker(110) : theme->colorScheme.primary);
    painter.drawEllipse(disc);
    const QRectF glyph(disc.center().x() - kGlyph / 2.0, disc.center().y() - kGlyph / 2.0, kGlyph, kGlyph);
    paintIcon(painter, Icon::addPhoto, glyph, theme->colorScheme.onPrimary);
}

} // namespace velto
