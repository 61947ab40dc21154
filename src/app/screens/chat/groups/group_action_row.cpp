/*
 * A pressable row with an icon, a label and an optional second line. The two texts are child
 * widgets in a layout, while paintEvent draws the background states and the icon in the margin the
 * layout leaves free. Changes to the icon's size or place therefore have to be matched in both.
 */
#include "group_action_row.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 12;
constexpr int kSide = 12;
constexpr int kIcon = 22;
constexpr int kGap = 16;
} // namespace

GroupActionRow::GroupActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_color(color),
      m_label(new TextView(label, {&AppTextTheme::bodyLarge, color, std::nullopt, QFont::Bold})),
      m_subtitle(new TextView({}, {&AppTextTheme::bodySmall, &VeltoColors::inkMuted}))
{
    // The base gets the text as well, though the child label is what shows it.
    setText(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_label->setElided(true);
    m_subtitle->setElided(true);
    m_subtitle->hide();
    // Lets presses on the texts reach the row beneath them.
    for (TextView *text : {m_label, m_subtitle})
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(this);
    // The left margin is 12 + 22 + 16 = 50, which clears the icon.
    column->setContentsMargins(kSide + kIcon + kGap, 6, kSide, 6);
    column->setSpacing(1);
    column->addStretch(1);
    column->addWidget(m_label);
    column->addWidget(m_subtitle);
    column->addStretch(1);
}

// No value hides the line; an empty string still shows it, as an empty line.
void GroupActionRow::setSubtitle(const std::optional<QString> &subtitle)
{
    m_subtitle->setText(subtitle.value_or(QString()));
    m_subtitle->setVisible(subtitle.has_value());
    setAccessibleDescription(subtitle.value_or(QString()));
    updateGeometry();
}

QSize GroupActionRow::sizeHint() const
{
    return {layout()->sizeHint().width(), qMax(rowHeight, layout()->sizeHint().height())};
}

// Both texts can be elided, so the width may shrink to 12 + 22 + 16 + 12 = 62, but the height may
// not shrink.
QSize GroupActionRow::minimumSizeHint() const
{
    return {kSide + kIcon + kGap + kSide, sizeHint().height()};
}

// An enabled row passes no colour, which gives the label back the one from its look.
void GroupActionRow::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // The label fades with the icon while the action is not at hand.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        m_label->setInkColor(
            isEnabled() ? std::nullopt : std::optional(withOpacity(m_color.resolve(*themeOf(this)), disabledOpacity)));
}

void GroupActionRow::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QColor ink = m_color.resolve(theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    paintStates(painter, shape, ink);
    // Set after paintStates so that it affects only the icon.
    painter.setOpacity(enabledOpacity());
    // Centred by halves: a height of 57 puts the icon's top at 17.5.
    paintIcon(painter, m_icon, QRectF(kSide, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
}

} // namespace velto
