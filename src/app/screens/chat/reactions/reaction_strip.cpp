/*
 * Builds a row of round buttons, one for each of ReactionKind::values(), and turns a click on one
 * into the strip's chosen signal. The strip never moves the disc by itself: a click only reports
 * the kind, and the disc changes when the owner calls setMyKind. The buttons are children placed
 * by hand on each resize, with no layout.
 */
#include "reaction_strip.h"

#include "reaction_glyph.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/pressable.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kDisc = 44;
constexpr double kGlyphSize = 24;
} // namespace

// One kind's button: the glyph on a disc when it is my kind; hover and press over the whole slot.
class ReactionButton final : public Pressable
{
public:
    explicit ReactionButton(ReactionKind kind, QWidget *parent = nullptr) : Pressable(parent), m_kind(kind)
    {
        setObjectName(u"react-"_s + kind.name());
        setAccessibleName(kind.label() + u" 반응"_s);
        setToolTip(kind.label());
    }

    [[nodiscard]] ReactionKind kind() const { return m_kind; }

    void setMine(bool mine)
    {
        if (mine == m_mine)
            return;
        m_mine = mine;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        if (m_mine) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(velto(this).accentSoft);
            painter.drawEllipse(centre, kDisc / 2, kDisc / 2);
        }
        paintReactionGlyph(painter, *this, m_kind, kGlyphSize, QRectF(rect()));
        // The states go on last, over glyph and disc, in a circle of radius 52 / 2 = 26 against
        // the disc's 44 / 2 = 22, so they also show as a ring round the disc.
        const double ripple = ReactionStrip::slotWidth / 2.0;
        QPainterPath shape;
        shape.addEllipse(centre, ripple, ripple);
        paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
    }

private:
    ReactionKind m_kind;
    bool m_mine = false;
};

ReactionStrip::ReactionStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"reaction-buttons"_s);
    setFixedWidth(stripWidth);
    for (const ReactionKind kind : ReactionKind::values()) {
        auto *button = new ReactionButton(kind, this);
        // The kind is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, kind] { Q_EMIT chosen(kind); });
        m_buttons.append(button);
    }
}

void ReactionStrip::setMyKind(const std::optional<ReactionKind> &kind)
{
    // An empty optional equals no kind, so passing none takes the disc off every button; setMine
    // repaints only a button that changes.
    for (ReactionButton *button : std::as_const(m_buttons))
        button->setMine(kind == button->kind());
}

void ReactionStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Slots start at 0, 52 and 104; in a strip 60 high each button sits 4 from the top.
    const int top = (height() - slotWidth) / 2;
    for (int slot = 0; slot < m_buttons.size(); ++slot)
        m_buttons.at(slot)->setGeometry(slot * slotWidth, top, slotWidth, slotWidth);
}

} // namespace velto
