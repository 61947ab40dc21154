/*
 * Counts a message's reactions by kind and shows each kind as a checkable button in a wrapping
 * row. Everything a pill shows is fixed when it is made: taps and long presses just call the given
 * actions, and a changed count or choice needs new pills. Measuring and painting share the same
 * glyph size, paddings and count font, which have to change together.
 */
#include "reaction_pills.h"

#include "reaction_glyph.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/pressable.h"
#include "widgets/gestures/long_press.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kHeight = 26;
constexpr double kRadius = 13;
constexpr double kPaddingX = 8;
constexpr double kGlyphSize = 13;
constexpr double kGlyphGap = 4;
constexpr double kMineBorder = 1.6;
constexpr double kBorder = 1;
constexpr double kBorderOpacity = 0.12;

// One kind's pill.
class ReactionPill final : public Pressable
{
public:
    ReactionPill(const QString &messageId, ReactionKind kind, int count, bool mine, const QColor &highlight,
                 const ReactionPillsActions &actions)
        : m_kind(kind), m_count(count), m_highlight(highlight)
    {
        setObjectName(u"reaction-"_s + messageId + u'-' + kind.name());
        setAccessibleName(u"%1 %2명"_s.arg(kind.label()).arg(count));
        // The checked state stands for "my kind" and decides border width and colour in
        // paintEvent().
        setCheckable(true);
        setChecked(mine);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, [tap = actions.tap, kind] { tap(kind); });
        connect(new LongPress(this), &LongPress::pressed, this, [held = actions.longPress] { held(); });
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const double glyph = reactionGlyphSize(*this, m_kind, kGlyphSize).width();
        const double count = QFontMetricsF(countFont()).horizontalAdvance(QString::number(m_count));
        // A check glyph is 13 + 2 = 15 wide; with a count 7.2 wide this gives 16 + 15 + 4 + 7.2 =
        // 42.2, rounded up to 43.
        return {qCeil(2 * kPaddingX + glyph + kGlyphGap + count), kHeight};
    }

protected:
    // A click would normally toggle a checkable button. Left empty, the pill keeps showing the
    // reaction it was built with, whatever the tap leads to.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        const bool mine = isChecked();
        const double line = mine ? kMineBorder : kBorder;
        // A pen is centred on its path, so the box shrinks by half the line to keep the border
        // inside the widget. At 1.6 that is 0.8 a side, and the radius drops to 12.2 so that the
        // outer edge still curves at 13.
        const QRectF box = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        QPainterPath shape;
        shape.addRoundedRect(box, kRadius - line / 2, kRadius - line / 2);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(mine ? m_highlight : withOpacity(theme->colorScheme.onSurface, kBorderOpacity), line));
        painter.setBrush(theme->colorScheme.surface);
        painter.drawPath(shape);

        const double glyph = reactionGlyphSize(*this, m_kind, kGlyphSize).width();
        paintReactionGlyph(painter, *this, m_kind, kGlyphSize, QRectF(kPaddingX, 0, glyph, height()));
        painter.setFont(countFont());
        painter.setPen(theme->colorScheme.onSurface);
        // The rectangle reaches past the right edge; with left alignment only its left side and
        // height place the number.
        painter.drawText(QRectF(kPaddingX + glyph + kGlyphGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(m_count));
        // Painted last, so the button's states lie over the fill, glyph and count, within the
        // pill's shape.
        paintStates(painter, shape, theme->colorScheme.onSurface);
    }

private:
    [[nodiscard]] QFont countFont() const
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QFont font = theme->font(theme->textTheme.bodySmall);
        font.setWeight(QFont::Bold);
        return font;
    }

    ReactionKind m_kind;
    int m_count;
    QColor m_highlight;
};

} // namespace

ReactionPills::ReactionPills(const ReactionPillsSpec &spec, ReactionPillsActions actions, QWidget *parent)
    : WrapRow(gap, gap, parent)
{
    setObjectName(u"pills-"_s + spec.messageId);
    QList<KeyedItem> items;
    const OrderedMap<ReactionKind, int> counts = reactionCounts(spec.reactions);
    for (const auto &entry : counts) {
        const ReactionKind kind = entry.first;
        const int count = entry.second;
        const bool mine = spec.myKind == kind;
        items.append(KeyedItem(kind.name(),
                               [messageId = spec.messageId, kind, count, mine, highlight = spec.highlight, actions] {
                                   return new ReactionPill(messageId, kind, count, mine, highlight, actions);
                               }));
    }
    setItems(std::move(items));
}

} // namespace velto
