/*
 * Lays out and paints one selectable row: avatar and mark are child widgets placed on resize,
 * while name and subtitle are painted directly between them. The button's checked state holds the
 * selection; the spec's flag only sets its start. A click does not toggle it, since nextCheckState
 * does nothing, so the look changes when the owner calls setSelected. Size hints, resizing and
 * painting use the same paddings and must change together.
 */
#include "friend_pick_row.h"

#include "friend_avatar.h"
#include "round_mark.h"
#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kSidePadding = 14;
constexpr int kVerticalPadding = 8;
constexpr int kAvatarGap = 12;
constexpr int kMark = 24;
constexpr int kMarkGap = 12;
constexpr double kNameSize = 15;
} // namespace

FriendPickRow::FriendPickRow(FriendPickRowSpec spec, QWidget *parent)
    : Pressable(parent), m_spec(std::move(spec)),
      m_avatar(new FriendAvatar(m_spec.name, m_spec.color, m_spec.avatarSize, this)),
      m_mark(new RoundMark(m_spec.selected, false, kMark, this))
{
    if (m_spec.key)
        setObjectName(*m_spec.key);
    setCheckable(true);
    setChecked(m_spec.selected);
    setAccessibleName(m_spec.name);
    setText(m_spec.name);
    // Presses on the avatar fall through to the row, which is what reports the click.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The avatar named itself after the friend; the row already carries that name, so it is
    // cleared here to avoid giving it twice.
    m_avatar->setAccessibleName({});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FriendPickRow::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    m_mark->setSelected(selected);
    if (m_spec.emphasiseWhenSelected)
        update();
}

QFont FriendPickRow::nameFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.bodyLarge;
    style.size = kNameSize;
    // Reads the checked state, so measuring and painting both follow the current selection.
    style.weight = isChecked() && m_spec.emphasiseWhenSelected ? QFont::ExtraBold : QFont::Medium;
    return theme->font(style);
}

QFont FriendPickRow::subtitleFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.bodySmall);
}

double FriendPickRow::textLeft() const
{
    return kSidePadding + m_spec.avatarSize + kAvatarGap;
}

QSize FriendPickRow::sizeHint() const
{
    // Text height against avatar and mark: a text of 18 beside an avatar of 34 gives 34 plus 16 of
    // padding, 50, which the minimum raises to 52. The width counts the name but not the subtitle.
    int text = QFontMetrics(nameFont()).height();
    if (m_spec.subtitle)
        text += QFontMetrics(subtitleFont()).height();
    const int content = qMax(text, qMax(qCeil(m_spec.avatarSize), kMark));
    const int name = QFontMetrics(nameFont()).horizontalAdvance(m_spec.name);
    return {qCeil(textLeft()) + name + kMarkGap + kMark + kSidePadding,
            qMax(minimumHeight, content + 2 * kVerticalPadding)};
}

QSize FriendPickRow::minimumSizeHint() const
{
    // Leaves the name's width out, so a layout may squeeze the row down to avatar and mark, 110
    // wide with an avatar of 34; the texts are elided instead.
    return {qCeil(textLeft()) + kMarkGap + kMark + kSidePadding, sizeHint().height()};
}

void FriendPickRow::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    m_avatar->move(kSidePadding, (height() - m_avatar->height()) / 2);
    m_mark->move(width() - kSidePadding - kMark, (height() - kMark) / 2);
}

void FriendPickRow::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    paintStates(painter, shape, theme->colorScheme.onSurface);

    const double left = textLeft();
    // What is left between avatar and mark: a row 300 wide with an avatar of 34 has 190. It can be
    // negative in a very narrow row, hence the floor at zero when eliding.
    const double room = width() - left - kMarkGap - kMark - kSidePadding;
    const QFontMetrics nameMetrics(nameFont());
    const int nameHeight = nameMetrics.height();
    const int subtitleHeight = m_spec.subtitle ? QFontMetrics(subtitleFont()).height() : 0;
    // Centres name and subtitle as one block: 18 and 14 in a row of 52 start at 10, and the
    // subtitle follows at 28.
    double top = (height() - nameHeight - subtitleHeight) / 2.0;
    painter.setFont(nameFont());
    painter.setPen(theme->colorScheme.onSurface);
    painter.drawText(QRectF(left, top, room, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_spec.name, Qt::ElideRight, qMax(0, int(room))));
    if (m_spec.subtitle) {
        top += nameHeight;
        painter.setFont(subtitleFont());
        painter.setPen(theme->velto.inkMuted);
        painter.drawText(QRectF(left, top, room, subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(subtitleFont()).elidedText(*m_spec.subtitle, Qt::ElideRight, qMax(0, int(room))));
    }
}

FriendListDivider::FriendListDivider(QWidget *parent)
    : DividerLine(Qt::Horizontal,
                  {.color = ThemeColor(&AppColorScheme::onSurface, 0.08), .onPage = false, .indent = indent}, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace velto
