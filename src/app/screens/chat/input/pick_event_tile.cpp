/*
 * Each tile is a pressable row laid out once from its event, while its colours are worked out
 * again whenever the look changes. Everything tinted starts from tint(): the dot and the chip's
 * box ask for it through a callback, and applyTint hands it to the chip's name and to the animated
 * fill. A palette or style change leads to applyTint, which glides the fill if the tile is visible
 * and sets it at once if not. paintEvent draws the fill's current value.
 */
#include "pick_event_tile.h"

#include "models/free_day.h"
#include "models/local_time.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/paint/color_math.h"
#include "widgets/paint/tinted_box.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMinHeight = 64;
constexpr double kRadius = 16;
constexpr double kFillOpacity = 0.09;
constexpr double kChipOpacity = 0.18;
constexpr int kDot = 10;

constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kChipLook{&AppTextTheme::bodySmall, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kTimeLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

} // namespace

// An all-day event's start and end are not looked at. Otherwise both ends are reduced to a minute
// of the day, so the text carries no dates.
QString pickTimeText(const Event &event)
{
    if (event.allDay)
        return u"하루 종일"_s;
    return koreanClock(minuteOfDay(event.startAt)) + u" – "_s + koreanClock(minuteOfDay(event.endAt));
}

// The fill starts from an invalid colour, which is never meant to be drawn: applyTint at the end
// of the constructor gives it its first real value.
PickEventTile::PickEventTile(const Event &event, const std::optional<EventTheme> &theme, QWidget *parent)
    : Pressable(parent), m_theme(theme), m_fill(QColor(), glide, QEasingCurve::InOutQuad, this)
{
    setObjectName(u"pick-event-"_s + event.id);
    setAccessibleName(event.title + u", "_s + pickTimeText(event));
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The box gets a function instead of a colour, so the dot has no stored colour that could go
    // stale. Half of the 10 px side as the radius makes it a circle.
    auto *dot = new TintedBox([this] { return tint(); }, kDot / 2.0);
    dot->setFixedSize(kDot, kDot);
    auto *title = new TextView(event.title, kTitleLook);
    title->setElided(true);
    title->setToolTipOwner(this);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    // The title alone stretches, so it takes the width the chip leaves and is elided when that is
    // too little.
    titleLine->addWidget(title, 1);
    if (theme) {
        auto *chip = new TintedBox([this] { return withOpacity(tint(), kChipOpacity); }, 10);
        // A theme's name is short enough to stand whole; the title gives way.
        m_chipName = new TextView(theme->name, kChipLook);
        auto *inside = new QHBoxLayout(chip);
        inside->setContentsMargins(8, 2, 8, 2);
        inside->addWidget(m_chipName);
        titleLine->addWidget(chip, 0);
    }
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addLayout(titleLine);
    lines->addWidget(new TextView(pickTimeText(event), kTimeLook));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    row->addWidget(dot);
    row->addLayout(lines, 1);
    row->addWidget(new IconView(Icon::arrowForward, 18, &VeltoColors::inkMuted));
    // This comes after the chip is built, since it skips a chip name that is still null, which
    // would then keep the ink of kChipLook.
    applyTint();
}

QColor PickEventTile::tint() const
{
    // Without a theme the tile takes the look's secondary accent, so every tile has a tint.
    const std::shared_ptr<const AppTheme> look = themeOf(this);
    return m_theme ? m_theme->colorFor(look->brightness) : look->velto.secondaryAccent;
}

QColor PickEventTile::fillFor() const
{
    // With an opaque tint the result is about 9 parts tint to 91 parts card colour.
    return alphaBlend(withOpacity(tint(), kFillOpacity), themeOf(this)->cardColor);
}

void PickEventTile::applyTint()
{
    // The name holds a fixed ink once set, unlike the dot and the chip's box, so it has to be told
    // of each new tint.
    if (m_chipName != nullptr)
        m_chipName->setInkColor(tint());
    // Before it is first shown the tile takes its sheet's look at once.
    if (isVisible())
        m_fill.setTarget(fillFor());
    else
        m_fill.jumpTo(fillFor());
}

void PickEventTile::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // A new look comes as a new palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyTint();
}

void PickEventTile::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> look = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, m_fill.value());
    // The press and hover states are painted after the fill, which would otherwise cover them, and
    // along the same rounded shape.
    paintStates(painter, shape, look->colorScheme.onSurface);
}

} // namespace velto
