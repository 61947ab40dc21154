/*
 * Builds a plan's card from a column of caption, title, date, time and footer inside m_content,
 * and paints the rounded surface and the coloured strip behind it. The card has no layout of its
 * own: its size methods pass the questions on to m_content, with the width limited, and
 * resizeEvent() gives m_content the card's whole area. allDay() and timeText() choose the words of
 * the time line unless the spec brings its own. PlanJoinButton is a separate pill-shaped button
 * painted in the colours it is given.
 */
#include "plan_card_box.h"

#include "models/free_day.h"
#include "models/korean_format.h"
#include "models/local_time.h"
#include "theme/theme_scope.h"
#include "widgets/gestures/long_press.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 18;
constexpr int kStrip = 6;
constexpr int kPaddingX = 14;
constexpr int kPaddingY = 12;
constexpr int kIcon = 15;
constexpr int kIconGap = 5;
constexpr int kGap = 6;
constexpr int kFooterGap = 10;
// The medium title style's own line height.
constexpr double kTitleLineHeight = 1.5;
constexpr int kTitleLines = 3;

constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kBodyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kCaptionLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted};

} // namespace

bool PlanCardBox::allDay(const QDateTime &start, const QDateTime &end)
{
    // Against the start's own day: where the clock changes it lasts 23 or 25 hours, and it begins at
    // 01:00 where the clock skips midnight.
    const QDate day = start.date();
    const QDateTime first = dayStart(day);
    // The plan must start in the day's first minute and last at least as long as that day: 24
    // hours on a plain day, 23 on a short one. A plan over several days from midnight counts too,
    // one ending at 23:59 does not.
    return minuteOfDay(start) == minuteOfDay(first) && start.secsTo(end) >= first.secsTo(dayStart(day.addDays(1)));
}

QString PlanCardBox::timeText(const QDateTime &start, const QDateTime &end)
{
    if (allDay(start, end))
        return u"하루 종일"_s;
    // Only clock times are given, so an end on a later day is not marked as such.
    return koreanClock(minuteOfDay(start)) + u" – "_s + koreanClock(minuteOfDay(end));
}

PlanCardBox::PlanCardBox(const PlanCardSpec &spec, QWidget *footer, QWidget *parent)
    : QWidget(parent), m_content(new QWidget(this)), m_title(new TextView(spec.title, kTitleLook)),
      m_date(new TextView(koreanDate(spec.start.date(), u"M월 d일 EEEE"), kBodyLook)),
      m_time(new TextView(spec.time.value_or(timeText(spec.start, spec.end)), kBodyLook)), m_strip(spec.stripColor)
{
    setMaximumWidth(maximumCardWidth);
    // As tall as its content at the width it is given: its title's lines depend on it.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts would not call heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_title->setMaximumLines(kTitleLines);
    m_title->setLineHeight(kTitleLineHeight);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(kIconGap);
    caption->addWidget(new IconView(spec.captionIcon, kIcon, &VeltoColors::inkMuted));
    caption->addWidget(new TextView(spec.caption, kCaptionLook));
    // Takes up the spare width, so that icon and caption stay together at the left.
    caption->addStretch(1);

    // As m_content's layout, the column makes the widgets put into it children of m_content, the
    // footer included, and they are deleted with it.
    auto *column = new QVBoxLayout(m_content);
    // The left margin is 6 + 14 = 20, which keeps the text 14 px clear of the strip.
    column->setContentsMargins(kStrip + kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    column->setSpacing(0);
    column->addLayout(caption);
    column->addSpacing(kGap);
    column->addWidget(m_title);
    column->addSpacing(kGap);
    column->addWidget(m_date);
    column->addWidget(m_time);
    column->addSpacing(kFooterGap);
    column->addWidget(footer);
    connect(new LongPress(this), &LongPress::pressed, this, &PlanCardBox::longPressed);
}

QSize PlanCardBox::sizeHint() const
{
    // The content's preferred width up to the card's limit; the height is then asked for at that
    // width, as a narrower title may wrap onto more lines.
    const int width = std::min(m_content->sizeHint().width(), maximumCardWidth);
    return {width, heightForWidth(width)};
}

QSize PlanCardBox::minimumSizeHint() const
{
    return m_content->minimumSizeHint();
}

int PlanCardBox::heightForWidth(int width) const
{
    // A wider offer is measured at the card's limit, since the card will not grow beyond it.
    return m_content->heightForWidth(std::min(width, maximumCardWidth));
}

void PlanCardBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages m_content itself, so it would keep its old size without this.
    m_content->setGeometry(rect());
}

void PlanCardBox::paintEvent(QPaintEvent *)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip rounds the strip's outer corners along with the surface, so both can be filled as
    // plain rectangles. It applies to this painter, not to the child widgets.
    painter.setClipPath(card);
    painter.fillRect(rect(), themeOf(this)->colorScheme.surface);
    painter.fillRect(QRect(0, 0, kStrip, height()), m_strip);
}

PlanJoinButton::PlanJoinButton(bool active, const QColor &background, const QColor &textColor, QWidget *parent)
    : Pressable(parent), m_background(background), m_textColor(textColor)
{
    setText(u"참석하기"_s);
    // An inactive button takes no clicks, though its fill and text colours stay the same.
    setEnabled(active);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PlanJoinButton::sizeHint() const
{
    return {120, buttonHeight};
}

void PlanJoinButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same colours whether or not it can be pressed.
    painter.fillPath(shape, m_background);
    // Between fill and label, so that the state shows on the fill and the text stays on top.
    paintStates(painter, shape, m_textColor);
    AppTextStyle style = theme->textTheme.labelLarge;
    // Changes a copy of the theme's style, so other labels keep their weight.
    style.weight = QFont::ExtraBold;
    painter.setFont(theme->font(style));
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace velto
