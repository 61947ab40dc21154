/*
 * Measures the icon, the label and the trailing widget as one strip and centres that strip on the
 * button. contentWidth() is the shared measure: sizeHint() adds the padding to it, placeTrailing()
 * puts the child at the strip's right end, and paintEvent() draws the icon and label from its left
 * end. The trailing widget is a real child, not paint, so its geometry has to be set again when
 * the button is resized or the child is shown, hidden or asks for another size.
 */
#include "stadium_button.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "widgets/paint/outlined_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

namespace {
constexpr int kTrailingGap = 6;
// The toolkit's disabled filled button.
constexpr double kDisabledFill = 0.12;
} // namespace

StadiumButton::StadiumButton(const QString &label, Look look, QWidget *parent) : Pressable(parent), m_look(look)
{
    setText(label);
}

void StadiumButton::setTrailing(QWidget *trailing)
{
    // `trailing` must not be null, as it is used at once.
    m_trailing = trailing;
    trailing->setParent(this);
    // Presses over the trailing widget fall through to the button, which stays clickable there
    // too.
    trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
    trailing->installEventFilter(this);
    updateGeometry();
    placeTrailing();
}

QColor StadiumButton::inkColor() const
{
    // The fixed colour wins, then the theme ink, and with neither the ink is worked out from the
    // fill.
    if (m_look.inkColor)
        return *m_look.inkColor;
    const AppTheme &theme = *themeOf(this);
    return m_look.ink ? m_look.ink->resolve(theme) : friendInk(m_look.fill.resolve(theme));
}

QFont StadiumButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    if (m_look.weight)
        style.weight = m_look.weight;
    return theme->font(style);
}

int StadiumButton::leadingWidth() const
{
    // The gap belongs to the icon: at 18 px it takes 18 + 6 = 24, and without an icon nothing is
    // kept free.
    return m_look.icon ? m_look.iconSize + kTrailingGap : 0;
}

int StadiumButton::contentWidth() const
{
    // Whole pixels up, so that the label is never cut at the size the button asks for.
    const int label = leadingWidth() + qCeil(QFontMetricsF(labelFont()).horizontalAdvance(text()));
    // An 80 px label with a 20 px badge gives 80 + 6 + 20 = 106; a hidden badge leaves 80.
    if (!hasTrailing())
        return label;
    // A trailing widget alone (a progress circle in place of the label) stands in the middle.
    return (text().isEmpty() ? label : label + kTrailingGap) + m_trailing->sizeHint().width();
}

QSize StadiumButton::sizeHint() const
{
    const int height = QFontMetrics(labelFont()).height();
    return QSize(contentWidth() + 2 * m_look.padding, height).expandedTo(minimumSize());
}

void StadiumButton::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    placeTrailing();
}

bool StadiumButton::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // These two events come when the child itself is shown or hidden, even while the button is not
    // on screen, and so match the isHidden() test in hasTrailing().
    if (watched == m_trailing && (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        updateGeometry();
        placeTrailing();
        update();
    }
    return Pressable::eventFilter(watched, event);
}

bool StadiumButton::event(QEvent *event)
{
    // A child that calls updateGeometry() in a parent without a layout has this event posted to
    // the parent, which is how a new size of the trailing widget arrives.
    if (event->type() == QEvent::LayoutRequest) {
        placeTrailing();
        update();
    }
    return Pressable::event(event);
}

void StadiumButton::placeTrailing()
{
    if (!hasTrailing())
        return;
    const QSize size = m_trailing->sizeHint();
    // In a 200 px button with 106 px of content and a 20 px badge: 47 + 106 - 20 = 133, which is 6
    // px after the label that paintEvent() starts at 47.
    const int left = (width() - contentWidth()) / 2 + contentWidth() - size.width();
    m_trailing->setGeometry(left, (height() - size.height()) / 2, size.width(), size.height());
}

void StadiumButton::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QColor fill = m_look.fill.resolve(theme);
    QColor ink = inkColor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        // With an opacity given, fill and ink keep their colours and the painter fades all that
        // follows.
        if (m_look.disabledOpacity) {
            painter.setOpacity(*m_look.disabledOpacity);
        } else {
            fill = withOpacity(theme.colorScheme.onSurface, kDisabledFill);
            ink = withOpacity(theme.colorScheme.onSurface, disabledOpacity);
        }
    }
    const double radius = m_look.cornerRadius.value_or(height() / 2.0);
    QPainterPath shape;
    if (m_look.outlined) {
        shape = outlinedBoxPath(rect(), radius);
        painter.strokePath(shape, QPen(ink, 1));
    } else {
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(shape, fill);
    }
    paintStates(painter, shape, ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    // Only a label on its own is shortened to the room between the paddings.
    if (!hasTrailing() && !m_look.icon) {
        const QRect room = rect().adjusted(m_look.padding, 0, -m_look.padding, 0);
        painter.drawText(room, Qt::AlignCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
        return;
    }
    // The same start as in placeTrailing(), so that the painted part and the child line up.
    int left = (width() - contentWidth()) / 2;
    if (m_look.icon) {
        const double size = m_look.iconSize;
        paintIcon(painter, *m_look.icon, QRectF(left, (height() - size) / 2, size, size), ink);
        left += leadingWidth();
    }
    const int label = painter.fontMetrics().horizontalAdvance(text());
    painter.drawText(QRect(left, 0, label, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace velto
