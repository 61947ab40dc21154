#include "pick_event_tile.h"

#include "models/free_day.h"
#include "models/local_time.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/paint/color_math.h"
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

QColor atOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// A round dot, or the chip's rounded fill, in a colour that follows the look.
class Tinted : public QWidget
{
public:
    std::function<QColor()> color;
    double radius = kDot / 2.0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color());
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

} // namespace

QString pickTimeText(const Event &event)
{
    if (event.allDay)
        return u"하루 종일"_s;
    return koreanClock(minuteOfDay(event.startAt)) + u" – "_s + koreanClock(minuteOfDay(event.endAt));
}

PickEventTile::PickEventTile(const Event &event, const std::optional<EventTheme> &theme, QWidget *parent)
    : Pressable(parent), m_theme(theme)
{
    setObjectName(u"pick-event-"_s + event.id);
    setAccessibleName(event.title + u", "_s + pickTimeText(event));
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *dot = new Tinted;
    dot->color = [this] { return tint(); };
    dot->setFixedSize(kDot, kDot);
    m_dot = dot;
    auto *title = new TextView(event.title, kTitleLook);
    title->setElided(true);
    title->setToolTipOwner(this);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    titleLine->addWidget(title, 1);
    if (theme) {
        auto *chip = new Tinted;
        chip->color = [this] { return atOpacity(tint(), kChipOpacity); };
        chip->radius = 10;
        // A theme's name is short enough to stand whole; the title gives way.
        auto *name = new TextView(theme->name, kChipLook);
        auto *inside = new QHBoxLayout(chip);
        inside->setContentsMargins(8, 2, 8, 2);
        inside->addWidget(name);
        m_chip = chip;
        titleLine->addWidget(chip, 0);
    }
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addLayout(titleLine);
    lines->addWidget(new TextView(pickTimeText(event), kTimeLook));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    row->addWidget(m_dot);
    row->addLayout(lines, 1);
    row->addWidget(new IconView(Icon::arrowForward, 18, &VeltoColors::inkMuted));
    changeEvent(nullptr);
}

QColor PickEventTile::tint() const
{
    const std::shared_ptr<const AppTheme> look = themeOf(this);
    return m_theme ? m_theme->colorFor(look->brightness) : look->velto.secondaryAccent;
}

void PickEventTile::changeEvent(QEvent *event)
{
    if (event != nullptr)
        Pressable::changeEvent(event);
    if (event == nullptr || event->type() == QEvent::StyleChange) {
        if (m_chip != nullptr)
            for (auto *name : m_chip->findChildren<TextView *>())
                name->setInkColor(tint());
    }
}

void PickEventTile::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> look = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, alphaBlend(atOpacity(tint(), kFillOpacity), look->cardColor));
    paintStates(painter, shape, look->colorScheme.onSurface);
}

} // namespace velto
