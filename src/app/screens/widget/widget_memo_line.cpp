/*
 * Shows a memo capped at three lines and lets a press open it when the text needs more room than
 * that. Whether it does depends on the width and the font, so follow() works it out again after
 * construction, each resize, each font change and each toggle. It is the one place that sets the
 * line limit, hint, focus, cursor and accessible name, which keeps them in agreement. The opacity
 * is fixed at construction and only chooses the colours and border.
 */
#include "widget_memo_line.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/rounded_surface.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/paint/paragraph.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr int kTile = 26;
constexpr double kTextLineHeight = 1.4;
constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 13.5};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, 11};

} // namespace

WidgetMemoLine::WidgetMemoLine(const QString &text, double opacity, QWidget *parent)
    : Pressable(parent), m_opacity(opacity), m_text(new TextView(text, kTextLook)),
      m_hint(new TextView(u"메모"_s, kHintLook))
{
    setObjectName(u"widget-memo"_s);
    setRoundedSurface(this, kRadius);
    // The text wraps: the line never asks for more width than the list has.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setObjectName(u"widget-memo-text"_s);
    m_text->setLineHeight(kTextLineHeight);
    m_text->setMaximumLines(collapsedLines);
    m_text->setToolTipOwner(this);
    m_hint->setObjectName(u"widget-memo-hint"_s);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(m_text);
    texts->addWidget(m_hint);
    auto *row = new QHBoxLayout(this);
    // The side margins (12 + 12), the tile (26) and the gap (12) add up to textInset, 62. A change
    // to one of them must be made there too, or isLong() measures at the wrong width.
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    row->addWidget(new MemoTile(kTile), 0, Qt::AlignTop);
    row->addLayout(texts, 1);

    connect(this, &Pressable::clicked, this, [this] {
        if (!isLong())
            return;
        m_expanded = !m_expanded;
        follow();
    });
    // The width is not final yet; resizeEvent() repeats this once the layout has set it.
    follow();
}

bool WidgetMemoLine::isLong() const
{
    // Counts lines in a separate paragraph without a limit, since the label itself is capped. Font
    // and line height must match the label's.
    Paragraph whole(m_text->text(), m_text->textFont(), kTextLineHeight);
    // A width of 300 leaves 238 for the text; a width of 50 would leave -12 and is raised to 0.
    whole.layout(std::clamp(width() - textInset, 0, 1'000'000));
    return whole.lineCount() > collapsedLines;
}

void WidgetMemoLine::follow()
{
    const bool isLongText = isLong();
    // m_expanded survives a widening that makes the text fit, so an opened memo is open again when
    // the line narrows.
    m_text->setMaximumLines(isLongText && m_expanded ? 0 : collapsedLines);
    m_hint->setText(!isLongText ? u"메모"_s : m_expanded ? u"메모 · 눌러서 접기"_s : u"메모 · 눌러서 전체 보기"_s);
    setFocusPolicy(isLongText ? Qt::TabFocus : Qt::NoFocus);
    setAccessibleName(m_hint->text());
    setCursor(isLongText ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateGeometry();
}

void WidgetMemoLine::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    follow();
}

void WidgetMemoLine::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // Another font or text scale breaks the text elsewhere.
    if (event->type() == QEvent::FontChange)
        follow();
}

void WidgetMemoLine::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A card that hides nothing behind it wears the card colour; a see-through one the memo paper.
    if (m_opacity >= 1) {
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        painter.fillPath(shape, themeOf(this)->cardColor);
        QColor line = colors.memo;
        line.setAlphaF(0.18F);
        painter.setPen(QPen(line, 1));
    } else {
        // The inset is half the pen's width, 0.75 for 1.5 px here and 0.5 for 1 px above, so the
        // stroke stays inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), kRadius, kRadius);
        painter.fillPath(shape, colors.memoPaper);
        painter.setPen(QPen(colors.memo, 1.5));
    }
    painter.drawPath(shape);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
