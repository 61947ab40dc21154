/*
 * Shows a text in a theme's look, laid out as a Paragraph when isParagraph() says so and drawn as
 * a plain label otherwise. Setters that end in changed() ask for a new size and check whether the
 * text is cut; the others just repaint. Two results are kept: laidOut() holds the lines at the
 * last width, for painting, heights and the cut check, and sizeHint() holds the natural size, both
 * in the view and in a table shared between views. Font and colours are read from the theme at
 * each use.
 */
#include "text_view.h"

#include "theme/theme_scope.h"
#include "widgets/photo/photo_label.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QtMath>

namespace velto {

namespace {

// What a view's natural size is measured from.
struct MeasureKey {
    QString text;
    QFont font;
    std::optional<double> lineHeight;
    int lines = 0;
    bool paragraph = false;
    Qt::Alignment alignment;

    friend bool operator==(const MeasureKey &, const MeasureKey &) = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    // A line height that is not set hashes like -1; the comparison still tells the two apart.
    return qHashMulti(seed, key.text, key.font, key.lineHeight.value_or(-1), key.lines, key.paragraph,
                      key.alignment.toInt());
}

// Natural sizes measured by any view: a month's day cells show the same counts and more-lines many
// times over. Fonts added to the program may change how a text is drawn, so they clear it.
QHash<MeasureKey, QSize> &sharedMeasures()
{
    // Made on first use and never deleted, so views that outlive other static objects can still
    // measure. The application is the connection's context, which ends the connection with it.
    static QHash<MeasureKey, QSize> *const measures = [] {
        auto *made = new QHash<MeasureKey, QSize>;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [made] { made->clear(); });
        return made;
    }();
    constexpr qsizetype kMostKept = 4096;
    // The table is emptied whole instead of dropping old entries one by one. This happens before
    // the caller looks anything up, so no iterator of its own is lost.
    if (measures->size() >= kMostKept)
        measures->clear();
    return *measures;
}

} // namespace

TextView::TextView(const QString &text, TextLook look, QWidget *parent) : QWidget(parent), m_text(text), m_look(look)
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextView::changed()
{
    updateGeometry();
    update();
    // A resize event still to come decides the cut at the width it brings: laying out at the width
    // before it, as an unplaced view has, is wasted.
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        showWholeTextWhenCut();
}

void TextView::showWholeTextWhenCut()
{
    if (!isParagraph())
        return;
    // The tooltip goes to the widget set as its owner, or to the view itself when there is none.
    // Text that fits clears it, so a tip from a narrower width does not linger.
    QWidget *owner = m_toolTipOwner != nullptr ? m_toolTipOwner.data() : this;
    owner->setToolTip(isCut() ? m_text : QString());
}

void TextView::setToolTipOwner(QWidget *owner)
{
    // The view's own tip is cleared first, since from here on updates reach only the new owner.
    setToolTip({});
    m_toolTipOwner = owner;
    showWholeTextWhenCut();
}

void TextView::setLook(const TextLook &look)
{
    if (look == m_look)
        return;
    m_look = look;
    changed();
}

void TextView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    changed();
}

void TextView::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextView::setElided(bool elided)
{
    m_elided = elided;
    // An ignored width lets the layout make the view narrower than its text, which is what gets it
    // elided. This replaces the whole size policy, as setWrapped() does, so the later of the two
    // calls decides it.
    setSizePolicy(elided ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    changed();
}

void TextView::setWrapped(bool wrapped)
{
    m_wrapped = wrapped;
    QSizePolicy policy(QSizePolicy::Preferred, wrapped ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrapped);
    setSizePolicy(policy);
    changed();
}

void TextView::setMaximumLines(int lines)
{
    m_maxLines = lines;
    // A line limit implies wrapping; setWrapped() also runs changed(), so the new limit takes
    // effect even if wrapping was already on.
    setWrapped(true);
}

void TextView::setLineHeight(double multiple)
{
    m_lineHeight = multiple;
    changed();
}

Paragraph TextView::paragraph() const
{
    // Eliding wins over the line limit: an elided text has one line, whatever m_maxLines says.
    return {m_text, textFont(), m_lineHeight, m_elided ? 1 : m_maxLines};
}

const Paragraph &TextView::laidOut(int width) const
{
    Paragraph wanted = paragraph();
    // Comparing width and inputs on each call spares the setters from discarding the old layout.
    // Only one width is kept, and the returned reference points at the member, so a call with
    // another width overwrites what an earlier caller still holds.
    if (!m_laidOut || m_laidOutWidth != width || !m_laidOut->sameInputs(wanted)) {
        wanted.layout(width);
        m_laidOut = std::move(wanted);
        m_laidOutWidth = width;
    }
    return *m_laidOut;
}

bool TextView::isCut() const
{
    return isParagraph() && laidOut(contentsRect().width()).isCut();
}

QStringList TextView::linesAt(int width) const
{
    if (!isParagraph())
        return m_text.split(u'\n');
    return laidOut(width).lines();
}

int TextView::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int text = qCeil(laidOut(width - margins.left() - margins.right()).size().height());
    // The text is laid out in the width left inside the margins and never takes less than one line
    // of the font: a laid-out height of 0 with a 20 px font and margins of 4 gives 28.
    return qMax(text, QFontMetrics(textFont()).height()) + margins.top() + margins.bottom();
}

void TextView::setInkColor(const std::optional<QColor> &color)
{
    if (color == m_ink)
        return;
    m_ink = color;
    update();
}

void TextView::setStruckOut(bool struckOut)
{
    if (struckOut == m_struckOut)
        return;
    m_struckOut = struckOut;
    // A strike-out changes no character widths, so repainting is enough; textFont() picks up the
    // flag.
    update();
}

void TextView::setLetterSpacing(double pixels)
{
    if (pixels == m_letterSpacing)
        return;
    m_letterSpacing = pixels;
    // Spacing changes how wide the text runs, so unlike the strike-out it needs a new size as
    // well.
    changed();
}

QFont TextView::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QFont font = theme->font(m_look.styleIn(*theme));
    font.setStrikeOut(m_struckOut);
    // At 0 the theme font keeps the spacing it came with.
    if (m_letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return font;
}

QSize TextView::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSize room(margins.left() + margins.right(), margins.top() + margins.bottom());
    Paragraph natural = paragraph();
    const bool whole = isParagraph();
    // The view's own last result is tried first, then the shared table, and only then is the text
    // measured. Both keep the size without margins, which are added on return, so views with
    // different margins can share an entry.
    if (m_measured && m_measured->paragraph == whole && m_measured->alignment == m_alignment &&
        m_measured->inputs.sameInputs(natural))
        return m_measured->size + room;
    const QFont font = textFont();
    QHash<MeasureKey, QSize> &measures = sharedMeasures();
    const MeasureKey key{.text = m_text,
                         .font = font,
                         .lineHeight = m_lineHeight,
                         .lines = m_elided ? 1 : m_maxLines,
                         .paragraph = whole,
                         .alignment = m_alignment};
    QSize size;
    if (const auto found = measures.constFind(key); found != measures.cend()) {
        size = *found;
    } else {
        const QFontMetrics metrics(font);
        if (whole) {
            // The widest size a widget can have stands for no limit, so the lines get their
            // natural width. Fractions round up, since rounding down could cut the last character.
            const QSizeF laid = natural.layout(QWIDGETSIZE_MAX);
            size = QSize(qCeil(laid.width()), qMax(qCeil(laid.height()), metrics.height()));
        } else {
            const QRect bounds =
                metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), m_alignment, m_text);
            size = QSize(bounds.width(), qMax(bounds.height(), metrics.height()));
        }
        measures.insert(key, size);
    }
    // `natural` is moved from here, so this has to stay after the layout above.
    m_measured = MeasuredText{.inputs = std::move(natural), .paragraph = whole, .alignment = m_alignment, .size = size};
    return size + room;
}

QSize TextView::minimumSizeHint() const
{
    if (!isParagraph())
        return sizeHint();
    const QMargins margins = contentsMargins();
    // A paragraph may shrink to no width and one line of height; other text reports its full size
    // as the minimum, above.
    return {margins.left() + margins.right(), QFontMetrics(textFont()).height() + margins.top() + margins.bottom()};
}

void TextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The new width may cut the text or free it. This is also the check changed() leaves out while
    // a resize is pending.
    showWholeTextWhenCut();
}

void TextView::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const AppTextStyle style = m_look.styleIn(*theme);
    const QColor ink = m_ink.value_or(m_look.colorIn(*theme));
    QPainter painter(this);
    // Over a background picture the text stands on the photo label halo.
    if (isParagraph()) {
        // The label may change both ink and shadows to suit what lies behind the view, so the
        // drawing takes them from it and not from the style.
        const PhotoLabel label = photoLabelAt(*this, ink, style.shadows);
        laidOut(contentsRect().width()).draw(painter, contentsRect(), m_alignment, label.ink, label.shadows);
        return;
    }
    paintLabel(painter, *this, contentsRect(), static_cast<int>(m_alignment), m_text, textFont(), ink, style.shadows);
}

} // namespace velto
