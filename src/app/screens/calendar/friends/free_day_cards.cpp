/*
 * Builds two cards for a chosen day: one for a free day, with its longest free range, a gauge of
 * the free intervals and buttons to share or plan, and one for a day that is not free, with a
 * reason and a way onward. The cards only emit signals for their buttons; whoever shows them does
 * the sharing, planning or moving. Texts are set once in the constructors, while the gauge's
 * colour is renewed on palette changes.
 */
#include "free_day_cards.h"

#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/text_view.h"
#include "widgets/time/time_gauge.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 16;
constexpr double kRadius = 16;
constexpr int kButtonHeight = 44;
constexpr int kButtonGap = 10;
constexpr double kGaugeOpacity = 0.85;

constexpr TextLook kFreeTitleLook{&AppTextTheme::headlineSmall, &VeltoColors::freeInk, 17, QFont::Bold};
constexpr TextLook kRangeLook{&AppTextTheme::bodyMedium, &VeltoColors::freeInk};
constexpr TextLook kNotFreeTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 17, QFont::Bold};

[[nodiscard]] StadiumButton *pill(const QString &label, ThemeColor fill, ThemeColor ink, const QString &key)
{
    auto *button = new StadiumButton(label, {.fill = fill, .ink = ink, .weight = QFont::Bold, .padding = 18});
    button->setObjectName(key);
    // As narrow as it is high where the room is short, its label then cut with an ellipsis.
    button->setMinimumSize(kButtonHeight, kButtonHeight);
    return button;
}

} // namespace

// Without a longest interval the text is empty. Lengths are in minutes: 1440 or more counts as the
// whole day, while 13:00 to 22:00, 540 minutes, is written out as a range.
QString FreeDayCard::rangeText(const FreeDay &day)
{
    const std::optional<FreeInterval> longest = day.longest();
    if (!longest)
        return {};
    if (longest->length() >= 24 * 60)
        return u"하루 종일 겹치는 일정이 없어요"_s;
    return koreanRange(*longest) + u" 겹치는 일정이 없어요"_s;
}

FreeDayCard::FreeDayCard(const QStringList &names, const FreeDay &day, QWidget *parent)
    : Panel({.fill = &VeltoColors::freeFill, .radius = kRadius}, parent)
{
    setObjectName(u"free-day-card"_s);
    auto *title = new TextView(freeDayTitle(names), kFreeTitleLook);
    title->setObjectName(u"free-day-title"_s);
    title->setWrapped(true);
    auto *range = new TextView(rangeText(day), kRangeLook);
    range->setObjectName(u"free-day-range"_s);
    range->setWrapped(true);
    m_gauge = new TimeGauge({.free = day.intervals});
    showGaugeColor();
    auto *share = pill(u"단톡방에 공유"_s, {&AppColorScheme::surface, 0.65}, &VeltoColors::freeInk, u"free-share"_s);
    auto *book = pill(u"약속 잡기"_s, &VeltoColors::accent, &AppColorScheme::onSecondary, u"free-book"_s);
    connect(share, &QAbstractButton::clicked, this, &FreeDayCard::shareRequested);
    connect(book, &QAbstractButton::clicked, this, &FreeDayCard::planRequested);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(kButtonGap);
    m_buttons->addWidget(share, 1);
    m_buttons->addWidget(book, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(range);
    column->addSpacing(14);
    column->addWidget(m_gauge);
    column->addSpacing(14);
    column->addLayout(m_buttons);
}

void FreeDayCard::setFloatingAtEnd(int width)
{
    // Keeps the buttons clear of something of this width at the card's end. The 16 px padding
    // already covers a part: for a width of 56 the margin is 56 + 10 - 16 = 50, and for 0 the
    // negative result becomes 0.
    m_buttons->setContentsMargins(0, 0, std::max(0, width + kButtonGap - kPadding), 0);
}

void FreeDayCard::showGaugeColor()
{
    TimeGaugeSpec spec = m_gauge->spec();
    spec.color = withOpacity(velto(this).freeInk, kGaugeOpacity);
    m_gauge->setSpec(spec);
}

void FreeDayCard::changeEvent(QEvent *event)
{
    Panel::changeEvent(event);
    // The spec holds a finished colour, not a theme reference, so without this the gauge would
    // keep the old palette's ink.
    if (event->type() == QEvent::PaletteChange)
        showGaugeColor();
}

NotFreeDayCard::NotFreeDayCard(bool past, const std::optional<QString> &nextFreeLabel, QWidget *parent)
    : Panel({.radius = kRadius, .border = ThemeColor(&AppColorScheme::onSurface, 0.08)}, parent)
{
    setObjectName(u"not-free-card"_s);
    // A past day gets its own heading even if a next free day is known, but the button depends on
    // nextFreeLabel alone, so the card of a past day can still lead to that day.
    const QString heading = past            ? u"지난 날이에요"_s
                            : nextFreeLabel ? u"이날은 누군가 일정이 있어요"_s
                                            : u"이번 달에는 다 같이 비는 날이 없어요"_s;
    auto *title = new TextView(heading, kNotFreeTitleLook);
    title->setObjectName(u"not-free-title"_s);
    title->setWrapped(true);
    StadiumButton *go =
        nextFreeLabel
            ? pill(*nextFreeLabel + u"로 가기"_s, &VeltoColors::freeFill, &VeltoColors::freeInk, u"go-next-free"_s)
            : pill(u"다음 달로 가기"_s, &VeltoColors::freeFill, &VeltoColors::freeInk, u"go-next-month"_s);
    // The same test that chose the button's label picks its signal, so the two must change
    // together.
    if (nextFreeLabel)
        connect(go, &QAbstractButton::clicked, this, &NotFreeDayCard::nextFreeDayRequested);
    else
        connect(go, &QAbstractButton::clicked, this, &NotFreeDayCard::nextMonthRequested);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(12);
    column->addWidget(go, 0, Qt::AlignLeft);
}

} // namespace velto
