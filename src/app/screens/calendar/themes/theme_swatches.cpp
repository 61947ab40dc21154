/*
 * Paints the two kinds of round swatch, one for a single colour and one for picking freely. Both
 * fill the rectangle they are given, draw their own disc and icon, and finish with the shared
 * press and hover states clipped to the full circle. A colour swatch changes its look through
 * setChosen, which its owner calls; the wheel swatch keeps no state of its own.
 */
#include "theme_swatches.h"

#include "models/friend.h"
#include "models/luminance.h"
#include "theme/theme_scope.h"
#include "theme_rules.h"
#include "widgets/icons/icon.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kChosenRing = 2;
constexpr double kChosenGap = 3.5;
constexpr double kCheck = 18;
constexpr double kHairline = 1;
// Below this contrast with the card a disc loses its edge (white on a white card).
constexpr double kVisibleContrast = 1.5;
constexpr double kWheelRing = 3;
constexpr double kPlus = 18;
// The first and last hues are the same, so the sweep closes at the top without a seam.
constexpr std::array<QRgb, 7> kWheelHues{0xFFE8C25C, 0xFFD9784B, 0xFFC24B7D, 0xFF8A5BA8,
                                         0xFF3F7CAC, 0xFF4E8A5F, 0xFFE8C25C};

[[nodiscard]] QPainterPath discOf(const QWidget &widget)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(widget.rect()));
    return disc;
}

} // namespace

ThemeSwatch::ThemeSwatch(quint32 color, QWidget *parent) : Pressable(parent), m_color(color)
{
    setObjectName(swatchKey(color));
    setAccessibleName(u"색 "_s + colorHex(color));
    setCheckable(true);
}

void ThemeSwatch::setChosen(bool chosen)
{
    // A click flips a checkable button's checked state by itself, but painting follows m_chosen,
    // which changes only here. The explicit update is needed because setChecked does nothing when
    // the state already matches, as it may after a click.
    m_chosen = chosen;
    setChecked(chosen);
    update();
}

void ThemeSwatch::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QColor color = QColor::fromRgba(m_color);
    const bool faint = contrastRatio(color, theme.cardColor) < kVisibleContrast;
    const QPen hairline(theme.velto.outline, kHairline);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    const QRectF box(rect());
    double inset = 0;
    if (m_chosen) {
        // A pen is centred on its path, so the ring moves in by half its width to stay inside the
        // widget.
        const double half = kChosenRing / 2;
        painter.setPen(QPen(faint ? theme.velto.outline : color, kChosenRing));
        painter.drawEllipse(box.adjusted(half, half, -half, -half));
        // The disc shrinks by 2 + 3.5 = 5.5 px on each side, so a 36 px swatch keeps a disc 25 px
        // across inside its ring.
        inset = kChosenRing + kChosenGap;
    }
    // Only a faint disc has an outline, and it moves in by half a pixel for the same reason as the
    // ring.
    const double edge = faint ? kHairline / 2 : 0;
    painter.setPen(faint ? hairline : QPen(Qt::NoPen));
    painter.setBrush(color);
    painter.drawEllipse(box.adjusted(inset + edge, inset + edge, -inset - edge, -inset - edge));
    if (m_chosen) {
        const QRectF check(box.center().x() - kCheck / 2, box.center().y() - kCheck / 2, kCheck, kCheck);
        paintIcon(painter, Icon::check, check, friendInk(color));
    }
    paintStates(painter, discOf(*this), theme.colorScheme.onSurface);
}

WheelSwatch::WheelSwatch(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"theme-color-plus"_s);
    setAccessibleName(u"색 직접 고르기"_s);
    setToolTip(u"색 직접 고르기"_s);
}

void WheelSwatch::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    const QRectF box(rect());
    // The angle of 90 degrees puts the start at the top. Position 1 - index / 6 turns the order
    // round: index 0 lands at 1, index 3 at 0.5 (the bottom) and index 6 at 0.
    QConicalGradient sweep(box.center(), 90);
    // Qt sweeps counter-clockwise; the hues run clockwise from the top.
    for (std::size_t index = 0; index < kWheelHues.size(); ++index)
        sweep.setColorAt(1.0 - static_cast<double>(index) / (kWheelHues.size() - 1),
                         QColor::fromRgba(kWheelHues.at(index)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sweep);
    painter.drawEllipse(box);
    // Covering the middle with the card colour leaves only the outer 3 px of the sweep visible as
    // a ring.
    painter.setBrush(theme->cardColor);
    painter.drawEllipse(box.adjusted(kWheelRing, kWheelRing, -kWheelRing, -kWheelRing));
    const QRectF plus(box.center().x() - kPlus / 2, box.center().y() - kPlus / 2, kPlus, kPlus);
    paintIcon(painter, Icon::add, plus, theme->colorScheme.onSurface);
    paintStates(painter, discOf(*this), theme->colorScheme.onSurface);
}

} // namespace velto
