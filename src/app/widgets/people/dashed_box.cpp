/*
 * Reserves a fixed-height strip with margins above and below, centres the content in it and paints
 * a dashed rounded outline around it. Layout and painting share the same top margin and box
 * height, so the content stays centred in the outline.
 */
#include "dashed_box.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velto {

namespace {
constexpr double kLine = 1.4;
constexpr double kInset = 0.7;
constexpr double kDash = 6;
constexpr double kGap = 4;
} // namespace

DashedBox::DashedBox(QWidget *content, double cornerRadius, int boxHeight, QWidget *parent)
    : QWidget(parent), m_radius(cornerRadius), m_boxHeight(boxHeight)
{
    setFixedHeight(topMargin + boxHeight + bottomMargin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, topMargin, 0, bottomMargin);
    box->addWidget(content, 0, Qt::AlignCenter);
}

QRectF DashedBox::boxRect() const
{
    return {0, double(topMargin), double(width()), double(m_boxHeight)};
}

void DashedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen's dash pattern counts in pen widths.
    QPen dashes(velto(this).outline, kLine, Qt::CustomDashLine, Qt::FlatCap);
    // With a line of 1.4, a dash of 6 pixels becomes about 4.29 pen widths and a gap of 4 about
    // 2.86.
    dashes.setDashPattern({kDash / kLine, kGap / kLine});
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // Half the line's width inward, so the stroke is not cut at the widget's sides; the radius
    // shrinks by as much to stay concentric.
    const QRectF outline = boxRect().adjusted(kInset, kInset, -kInset, -kInset);
    painter.drawRoundedRect(outline, m_radius - kInset, m_radius - kInset);
}

} // namespace velto
