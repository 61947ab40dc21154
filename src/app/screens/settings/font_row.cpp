/*
 * Builds one checkable row of the font list: the font's name drawn in that font, a tagline under
 * it and a round mark at the right. The name's size depends on the font's own scale and on the
 * scale of the font in use, so the owner passes the latter again through setInUseScale when it
 * changes. setSelected sets the row's checked state and starts the mark's fade together.
 */
#include "font_row.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/motion/animated.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {

namespace {

constexpr double kNameSize = 18;
constexpr int kMark = 22;

constexpr TextLook kTaglineLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kTagLook{&AppTextTheme::labelSmall, &VeltoColors::inkSoft, 11, QFont::Bold};

} // namespace

// The font's name, drawn in the font itself.
class FontName final : public QWidget
{
public:
    FontName(AppFont font, double inUseScale) : m_font(font), m_inUseScale(inUseScale)
    {
        setObjectName(u"font-name-"_s + font.name());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setInUseScale(double inUseScale)
    {
        m_inUseScale = inUseScale;
        // The preferred size comes from the scaled font, so the layout has to ask for it anew;
        // repainting alone would leave the old width and cut the name or leave a gap.
        updateGeometry();
        update();
    }

    [[nodiscard]] QFont nameFont() const
    {
        const AppFontSpec &spec = m_font.spec();
        AppTextStyle style{.family = spec.family,
                           .size = kNameSize * spec.scale / m_inUseScale,
                           .weight = spec.weightFor(QFont::Bold),
                           .tabularFigures = spec.tabularFigures};
        return style.toFont(themeOf(this)->textScale);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetrics metrics(nameFont());
        // The two pixels of slack keep paintEvent from eliding the name at its preferred width.
        return {metrics.horizontalAdvance(m_font.spec().label) + 2, metrics.height()};
    }
    // A minimum width of zero lets a narrow row squeeze the name, which paintEvent then elides;
    // the height is never given up.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFont font = nameFont();
        painter.setFont(font);
        painter.setPen(themeOf(this)->colorScheme.onSurface);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(m_font.spec().label, Qt::ElideRight, width()));
    }

private:
    AppFont m_font;
    double m_inUseScale;
};

// The round selection mark: an accent disc with a check, or an empty ring.
class FontMark final : public QWidget
{
public:
    explicit FontMark(AppFont font) : m_fill(0.0, 160ms, QEasingCurve::OutCubic, this)
    {
        setObjectName(u"font-mark-"_s + font.name());
        setFixedSize(kMark, kMark);
    }

    // Sets only the target, so the disc fades in and out from wherever it stands, even when the
    // selection turns midway.
    void setSelected(bool selected) { m_fill.setTarget(selected ? 1.0 : 0.0); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = *themeOf(this);
        const double fill = m_fill.value();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the pen: in a mark of 22 the ring is 20 wide, and its stroke
        // reaches 0.75 further out, still inside the widget.
        const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(theme.velto.outline, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        if (fill <= 0)
            return;
        // Applies to the disc and the check alike, while the ring beneath was drawn in full and
        // shows through during the fade.
        painter.setOpacity(fill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.velto.accent);
        // Grown by half the pen's width to cover the ring's stroke out to its outer edge.
        painter.drawEllipse(ring.adjusted(-0.75, -0.75, 0.75, 0.75));
        paintIcon(painter, Icon::check, ring.adjusted(4, 4, -4, -4), theme.colorScheme.onPrimary);
    }

private:
    Animated<double> m_fill;
};

FontRow::FontRow(AppFont font, double inUseScale, QWidget *parent)
    : PressableArea(parent), m_name(new FontName(font, inUseScale)), m_mark(new FontMark(font))
{
    setObjectName(u"font-"_s + font.name());
    setAccessibleName(font.spec().label);
    setCheckable(true);
    setMinimumHeight(64);

    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    nameLine->addWidget(m_name, 0);
    // The tag is bound to this one font, whichever is selected.
    if (font == AppFont::gowunBatang) {
        auto *tag = new Panel({.fill = &VeltoColors::panelFill, .radius = 6});
        tag->setObjectName(u"font-tag-default"_s);
        auto *tagBox = new QHBoxLayout(tag);
        tagBox->setContentsMargins(6, 1, 6, 1);
        tagBox->addWidget(new TextView(u"기본"_s, kTagLook));
        nameLine->addWidget(tag, 0, Qt::AlignVCenter);
    }
    // Takes the spare width, so that the tag stays right beside the name instead of drifting to
    // the mark.
    nameLine->addStretch(1);
    auto *tagline = new TextView(font.spec().tagline, kTaglineLook);
    tagline->setElided(true);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addLayout(nameLine);
    texts->addWidget(tagline);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    row->addLayout(texts, 1);
    row->addWidget(m_mark);
}

void FontRow::setInUseScale(double inUseScale)
{
    m_name->setInUseScale(inUseScale);
}

void FontRow::setSelected(bool selected)
{
    // The checked state and the mark are separate, so both have to be set here; setChecked alone
    // would leave the mark as it was.
    setChecked(selected);
    m_mark->setSelected(selected);
}

} // namespace velto
