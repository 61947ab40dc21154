/*
 * Shows an action as an icon with a label and an optional subtitle. The icon and background are
 * painted directly, while the texts are child views in a column whose left margin keeps the icon's
 * place free and whose two stretches centre them. The row is at least as high as its look asks and
 * grows with its content. Being disabled reaches the icon through the painter's opacity and the
 * label through its ink colour.
 */
#include "action_row.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kIcon = 22;
} // namespace

ActionRow::ActionRow(Icon icon, const QString &label, ThemeColor color, const ActionRowLook &look, QWidget *parent)
    : Pressable(parent), m_look(look), m_icon(icon), m_color(color),
      m_label(new TextView(label, {&AppTextTheme::bodyLarge, color, std::nullopt, QFont::Bold})),
      m_column(new QVBoxLayout(this))
{
    setText(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_label->setObjectName(u"action-label"_s);
    // A friend's nickname may make the label longer than the row: cut, and whole in the tooltip.
    m_label->setElided(true);
    m_label->setToolTipOwner(this);
    // Clicks on the text have to reach the row, which is the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a side of 16 and a gap of 12, the text would start at 16 + 22 + 12 = 50.
    m_column->setContentsMargins(look.side + kIcon + look.gap, 6, look.side, 6);
    m_column->setSpacing(1);
    m_column->addStretch(1);
    m_column->addWidget(m_label);
    m_column->addStretch(1);
}

void ActionRow::setSubtitle(const std::optional<QString> &subtitle)
{
    if (!m_subtitle && !subtitle)
        return;
    if (!m_subtitle) {
        m_subtitle = new TextView({}, {&AppTextTheme::bodySmall, &VeltoColors::inkMuted});
        m_subtitle->setElided(true);
        m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Under the label, above the stretch that centres both.
        m_column->insertWidget(m_column->indexOf(m_label) + 1, m_subtitle);
    }
    m_subtitle->setText(subtitle.value_or(QString()));
    // A subtitle taken away is hidden, not deleted: a hidden view takes no room in the column and
    // is used again for the next text.
    m_subtitle->setVisible(subtitle.has_value());
    setAccessibleDescription(subtitle.value_or(QString()));
    updateGeometry();
}

QSize ActionRow::sizeHint() const
{
    return {layout()->sizeHint().width(), qMax(m_look.height, layout()->sizeHint().height())};
}

QSize ActionRow::minimumSizeHint() const
{
    // The texts add nothing to the minimum width, since both can be elided.
    return {m_look.side + kIcon + m_look.gap + m_look.side, sizeHint().height()};
}

void ActionRow::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // The label fades with the icon while the action is not at hand.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        m_label->setInkColor(
            isEnabled() ? std::nullopt : std::optional(withOpacity(m_color.resolve(*themeOf(this)), disabledOpacity)));
}

void ActionRow::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QColor ink = m_color.resolve(theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_look.radius, m_look.radius);
    if (m_look.fill)
        painter.fillPath(shape, m_look.fill->resolve(theme));
    paintStates(painter, shape, ink);
    // Set after the fill and the states, so that it dims the icon alone.
    painter.setOpacity(enabledOpacity());
    const QRectF iconBox(m_look.side, (height() - kIcon) / 2.0, kIcon, kIcon);
    paintIcon(painter, m_icon, iconBox, ink);
}

} // namespace velto
