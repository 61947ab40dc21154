/*
 * Builds one entry of the day list from a copy of its data and paints the card behind it. The
 * child widgets are made once in the constructor and there is no setter, so changed data needs a
 * new line. Presses go three ways: the card calls the open callback, the memo area opens or folds
 * the memo in place, and the check calls the toggle callback. The line does not change its own
 * done flag; it only reports the wish.
 */
#include "widget_day_line.h"

#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/desktop/rounded_surface.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr double kFillAlpha = 0.62;
constexpr int kStrip = 4;
constexpr int kMemoLines = 2;
constexpr TextLook kTitleLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, 14, QFont::ExtraBold};
constexpr TextLook kDoneTitleLook{&AppTextTheme::titleSmall, {&AppColorScheme::onSurface, 0.5}, 14, QFont::ExtraBold};
constexpr TextLook kSubtitleLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, 11.5};
constexpr TextLook kMemoLook{&AppTextTheme::bodySmall, {&AppColorScheme::onSurface, 0.75}, 12};
constexpr TextLook kDoneMemoLook{&AppTextTheme::bodySmall, {&AppColorScheme::onSurface, 0.45}, 12};

[[nodiscard]] QPainterPath cardShape(const QRectF &box)
{
    // Fill, clip and border all use this one path, so their edges coincide.
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    return shape;
}

} // namespace

WidgetDayLine::WidgetDayLine(const WidgetDayLineData &line, std::function<void()> open, std::function<void()> toggle,
                             QWidget *parent)
    : Pressable(parent), m_data(line)
{
    setRoundedSurface(this, kRadius);
    setAccessibleName(m_data.title);
    // The texts inside elide and wrap: the line never asks for more width than the list has.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The callback is called without a test for emptiness, so it must hold a function; an empty
    // std::function would throw on the press.
    connect(this, &Pressable::clicked, this, [open = std::move(open)] { open(); });

    auto *title = new TextView(m_data.title, m_data.done ? kDoneTitleLook : kTitleLook);
    title->setElided(true);
    title->setStruckOut(m_data.done);
    title->setToolTipOwner(this);
    auto *subtitle = new TextView(m_data.subtitle, kSubtitleLook);
    subtitle->setElided(true);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 10, 0, 10);
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    // A memo of blanks alone gets no memo area, and m_memo then stays null. toggleMemo() can do
    // without a null check because its one connection is made in this branch.
    if (!m_data.memo.trimmed().isEmpty()) {
        auto *memoTap = new PressableArea;
        memoTap->setObjectName(u"widget-event-memo-tap-"_s + m_data.id);
        memoTap->setAccessibleName(u"메모 펼치기"_s);
        // As high as its wrapped memo, not one line.
        memoTap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_memo = new TextView(m_data.memo.trimmed(), m_data.done ? kDoneMemoLook : kMemoLook, memoTap);
        m_memo->setObjectName(u"widget-event-memo-"_s + m_data.id);
        m_memo->setLineHeight(1.35);
        m_memo->setMaximumLines(kMemoLines);
        auto *memoBox = new QVBoxLayout(memoTap);
        memoBox->setContentsMargins(0, 2, 0, 0);
        memoBox->addWidget(m_memo);
        connect(memoTap, &PressableArea::clicked, this, &WidgetDayLine::toggleMemo);
        texts->addWidget(memoTap);
    }

    // A birthday line shows the empty circle and takes no press.
    auto *check = new IconButton(
        m_data.done ? Icon::checkCircleFilled : Icon::emptyCircle,
        m_data.done ? u"안 한 일로 돌리기"_s : u"한 일로 표시"_s,
        {.size = 36,
         .iconSize = 22,
         .ink = m_data.done ? ThemeColor(&VeltoColors::secondaryAccent) : ThemeColor(&VeltoColors::inkMuted)});
    // The toggle callback is connected for checkable lines only, so a line without a check may be
    // given an empty one.
    if (m_data.checkable) {
        check->setObjectName(u"widget-check-"_s + m_data.id);
        connect(check, &IconButton::clicked, this, [toggle = std::move(toggle)] { toggle(); });
    } else {
        // The circle stays visible but lets the mouse through, so a press on it reaches the card
        // and opens the program. Without a focus policy the Tab key passes it by as well.
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        check->setFocusPolicy(Qt::NoFocus);
    }

    auto *row = new QHBoxLayout(this);
    // The left margin of 4 + 12 = 16 px leaves the painted strip uncovered and starts the texts 12
    // px to its right.
    row->setContentsMargins(kStrip + 12, 0, 4, 0);
    row->setSpacing(8);
    row->addLayout(texts, 1);
    row->addWidget(check, 0, Qt::AlignVCenter);
}

void WidgetDayLine::toggleMemo()
{
    m_memoOpen = !m_memoOpen;
    // Zero lifts the limit. The line's wanted height changes with it, so updateGeometry() has the
    // surrounding layout ask for the size again.
    m_memo->setMaximumLines(m_memoOpen ? 0 : kMemoLines);
    updateGeometry();
}

void WidgetDayLine::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = cardShape(rect());
    QColor fill = themeOf(this)->cardColor;
    // Multiplies the theme colour's own alpha rather than replacing it: an opaque card colour ends
    // at 0.62, one at 0.5 ends at 0.31.
    fill.setAlphaF(static_cast<float>(fill.alphaF() * kFillAlpha));
    painter.fillPath(shape, fill);
    // The clip rounds the strip's left corners to the card's shape. It is undone before the border
    // is drawn, since the stroke is centred on the same path and would lose its outer half.
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, kStrip, height()), m_data.strip);
    painter.restore();
    painter.setPen(QPen(colors.overlayLine, 1));
    painter.drawPath(shape);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
