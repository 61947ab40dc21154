/*
 * Draws a rounded pill around an optional icon and an elided label. The layout and the size hint
 * use the same constants, so a padding or gap changed there moves both together.
 */
#include "room_tag.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace velto {

namespace {
constexpr double kRadius = 11;
constexpr int kIcon = 13;
constexpr int kIconGap = 5;
constexpr int kSidePadding = 10;
} // namespace

RoomTag::RoomTag(const QString &label, ThemeColor background, ThemeColor ink, std::optional<Icon> icon, QWidget *parent)
    : QWidget(parent), m_background(background), m_hasIcon(icon.has_value()),
      m_label(new TextView(label, {&AppTextTheme::labelMedium, ink, 12, QFont::Bold}))
{
    m_label->setElided(true);
    m_label->setToolTipOwner(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kSidePadding, 4, kSidePadding, 4);
    row->setSpacing(kIconGap);
    if (icon)
        row->addWidget(new IconView(*icon, kIcon, ink));
    row->addWidget(m_label, 1);
    // Maximum lets a tight row squeeze the pill below its hint, which cuts the label, but does not
    // let it grow past the hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString RoomTag::label() const
{
    return m_label->text();
}

QSize RoomTag::sizeHint() const
{
    // Measured on the full text, with one pixel to spare. A label of 80 px with an icon asks for
    // 20 + 18 + 81 = 119 px, without one for 101.
    const int labelWidth = QFontMetrics(m_label->textFont()).horizontalAdvance(m_label->text()) + 1;
    const int iconWidth = m_hasIcon ? kIcon + kIconGap : 0;
    return {kSidePadding * 2 + iconWidth + labelWidth, QWidget::sizeHint().height()};
}

void RoomTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background.resolve(*themeOf(this)));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace velto
