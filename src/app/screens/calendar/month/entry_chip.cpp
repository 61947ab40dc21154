#include "entry_chip.h"

#include "theme/photo_theme.h"
#include "theme/theme_scope.h"
#include "widgets/photo/on_photo.h"
#include "widgets/photo/photo_label.h"

#include <QPainter>

namespace velto {

namespace {

constexpr double kRadius = 6;
constexpr int kPadding = 6;
constexpr QSizeF kBar{3, 12};
constexpr int kBarGap = 6;
constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 11.5};
constexpr TextLook kDoneLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted, 11.5};

} // namespace

EntryChip::EntryChip(QWidget *parent) : TextView({}, kTitleLook, parent)
{
    setElided(true);
    setContentsMargins(kPadding + static_cast<int>(kBar.width()) + kBarGap, 0, kPadding, 0);
}

void EntryChip::setEntry(const QString &title, bool done, const QColor &color)
{
    setText(title);
    setLook(done ? kDoneLook : kTitleLook);
    setStruckOut(done);
    if (color != m_color) {
        m_color = color;
        update();
    }
}

void EntryChip::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Over a photo a shade under the tint keeps the chip's shape on a bright picture.
        if (OnPhoto::of(this)) {
            painter.setBrush(photoChipShade());
            painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
        }
        const QColor tint = withOpacity(m_color, 0.16);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
        // The picture shows through the tint: over it the bar stands on the halo, as the title does.
        const QRectF bar(kPadding, (height() - kBar.height()) / 2, kBar.width(), kBar.height());
        paintShape(painter, *this, bar, 1.5, m_color, tint);
    }
    TextView::paintEvent(event);
}

} // namespace velto
