#include "day_cards.h"

#include "theme/theme_scope.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr double kLineHeight = 1.4;
constexpr TextLook kCardText{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 13.5};
constexpr TextLook kCardCaption{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 11.5};

// The card's two lines beside its tile; the first takes at most `lines` lines, cut with an
// ellipsis, and however long it is the card asks for no more width than it is given.
void layOut(QWidget *card, QWidget *tile, TextView *text, const QString &caption, int lines)
{
    text->setMaximumLines(lines);
    text->setLineHeight(kLineHeight);
    auto *column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(text);
    column->addWidget(new TextView(caption, kCardCaption));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(tile, 0, Qt::AlignVCenter);
    row->addLayout(column, 1);
}

void paintCard(QWidget &card)
{
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeOf(&card)->cardColor);
    painter.drawRoundedRect(QRectF(card.rect()), kRadius, kRadius);
}

} // namespace

BirthdayCard::BirthdayCard(const BirthdayEntry &entry, QWidget *parent) : QWidget(parent)
{
    auto *text =
        new TextView(entry.title(), {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 13.5, QFont::Bold});
    text->setObjectName(u"day-birthday-card-text"_s);
    layOut(this, new BirthdayTile(24), text, u"생일 · "_s + entry.birthday.label(), 2);
}

void BirthdayCard::paintEvent(QPaintEvent *)
{
    paintCard(*this);
}

MemoCard::MemoCard(const QString &text, QWidget *parent) : Pressable(parent)
{
    setObjectName(u"day-memo-card-tap"_s);
    setAccessibleName(text);
    // A button's width would be its one-line text's.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *memo = new TextView(text, kCardText);
    memo->setObjectName(u"day-memo-card-text"_s);
    layOut(this, new MemoTile(24), memo, u"메모 · 누르면 고치기"_s, 3);
    // The card takes every tap; a memo cut after its lines shows whole where the pointer rests.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    memo->setToolTipOwner(this);
}

QSize MemoCard::sizeHint() const
{
    return layout()->sizeHint();
}

void MemoCard::paintEvent(QPaintEvent *)
{
    paintCard(*this);
    QPainter painter(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

void MemoCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = isDown() && rect().contains(event->position().toPoint());
    Pressable::mouseReleaseEvent(event);
    if (tapped)
        Q_EMIT opened(event->globalPosition());
}

} // namespace velto
