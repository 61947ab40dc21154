/*
 * Shows an icon and a wrapping text side by side, on a rounded, tinted background that paintEvent
 * draws beneath them.
 */
#include "capture_notice.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velto {

namespace {
constexpr TextLook kText{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr double kRadius = 14;
} // namespace

CaptureNotice::CaptureNotice(const QString &text, QWidget *parent) : QWidget(parent)
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(8);
    // Aligned to the top, the icon stays beside the first line when the text wraps.
    line->addWidget(new IconView(Icon::info, 18, &VeltoColors::highlight), 0, Qt::AlignTop);
    auto *words = new TextView(text, kText);
    words->setWrapped(true);
    line->addWidget(words, 1);
}

void CaptureNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The color is looked up at each paint, so a repaint is enough to pick up another theme.
    painter.setBrush(withOpacity(velto(this).highlight, 0.16));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace velto
