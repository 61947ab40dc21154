/*
 * Paints a card with a small sketch on top and lays out a title and subtitle beneath it. The
 * sketch is drawn by hand while the texts are child widgets, so the two meet only through the
 * shared constants: the layout's top margin keeps clear the area that paintEvent fills.
 */
#include "capture_example_card.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velto {

namespace {
constexpr double kRadius = 16;
constexpr int kPadding = 12;
constexpr int kSketchHeight = 70;
constexpr double kSketchRadius = 10;
constexpr double kBarHeight = 7;
constexpr double kTick = 20;
constexpr double kTickOverlap = 4;
constexpr TextLook kTitle{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 13.5, QFont::ExtraBold};
constexpr TextLook kSubtitle{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12};
} // namespace

CaptureExampleCard::CaptureExampleCard(const QString &title, const QString &subtitle, QList<Bar> bars, QWidget *parent)
    : QWidget(parent), m_bars(std::move(bars))
{
    auto *column = new QVBoxLayout(this);
    // The top margin covers the padding, the sketch and a gap of 10: 12 + 70 + 10 = 92. A
    // different sketch height moves the texts along with it.
    column->setContentsMargins(kPadding, kPadding + kSketchHeight + 10, kPadding, kPadding);
    column->setSpacing(2);
    auto *heading = new TextView(title, kTitle);
    heading->setElided(true);
    column->addWidget(heading);
    auto *line = new TextView(subtitle, kSubtitle);
    line->setElided(true);
    column->addWidget(line);
}

void CaptureExampleCard::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->colorScheme.surface);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    const QRectF sketch(kPadding, kPadding, width() - 2 * kPadding, kSketchHeight);
    painter.setBrush(colors.paper);
    painter.drawRoundedRect(sketch, kSketchRadius, kSketchRadius);
    // The bars spread evenly down the sketch.
    const double step = sketch.height() / double(m_bars.size() + 1);
    // Leaves 12 free at either side of the bars. A card 200 wide has a sketch of 176 and 152 for
    // the bars, so a width of 0.5 draws 76.
    const double inner = sketch.width() - 24;
    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        // The tone is looked at first, so the accent flag counts only when the tone is neither 1
        // nor 2.
        const QColor color = bar.tone == 1   ? colors.highlight
                             : bar.tone == 2 ? colors.complementAccent
                             : bar.accent    ? withOpacity(colors.accent, 0.75)
                                             : colors.outline;
        painter.setBrush(color);
        // Centres each bar on its step. Three bars give a step of 70 / 4 = 17.5, so the first
        // starts at 12 + 17.5 - 3.5 = 26.
        const double y = sketch.top() + step * (i + 1) - kBarHeight / 2;
        painter.drawRoundedRect(QRectF(sketch.left() + 12, y, inner * bar.width, kBarHeight), 4, 4);
    }
    // The tick sticks out of the sketch's top right corner by 4, which stays within the card's
    // padding of 12 and so is not cut off.
    const QRectF tick(sketch.right() - kTick + kTickOverlap, sketch.top() - kTickOverlap, kTick, kTick);
    painter.setBrush(colors.positive);
    painter.drawEllipse(tick);
    paintIcon(painter, Icon::check, tick.adjusted(3.5, 3.5, -3.5, -3.5), colors.positiveInk);
}

} // namespace velto
