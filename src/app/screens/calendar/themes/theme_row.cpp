/*
 * Builds a clickable row from one theme and turns clicks into signals; changing or deleting the
 * theme is left to whoever listens. The stored colour stays as given, and the disc's fill is
 * worked out from it at construction and again on each palette change. Painting adds only the
 * press and hover states over a rounded shape, since child widgets draw the content.
 */
#include "theme_row.h"

#include "screens/calendar/month/day_disc.h"
#include "theme/theme_scope.h"
#include "theme_rules.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

ThemeRow::ThemeRow(const EventTheme &theme, QWidget *parent)
    : Pressable(parent), m_color(theme.color()), m_disc(new DayDisc)
{
    setObjectName(u"theme-row-"_s + theme.id);
    setText(theme.name);
    DayDisc *disc = m_disc;
    disc->setObjectName(u"theme-row-disc"_s);
    disc->setFixedSize(24, 24);
    restyle();
    auto *name = new TextView(theme.name, {&AppTextTheme::bodyLarge, &AppColorScheme::onSurface});
    name->setElided(true);
    auto *hex = new TextView(colorHex(theme.colorValue), {&AppTextTheme::bodySmall, &VeltoColors::inkMuted});
    hex->setObjectName(u"theme-row-hex"_s);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(name);
    texts->addWidget(hex);
    auto *edit = new IconButton(Icon::edit, u"수정"_s);
    edit->setObjectName(u"theme-edit-"_s + theme.id);
    auto *remove = new IconButton(Icon::delete_, u"삭제"_s);
    remove->setObjectName(u"theme-delete-"_s + theme.id);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    row->setSpacing(16);
    row->addWidget(disc);
    row->addLayout(texts, 1);
    row->addWidget(edit);
    row->addWidget(remove);
    // A press over the disc or the texts falls through to the row and counts as a click on it. The
    // two icon buttons still take their own presses, so deleting does not also ask for an edit.
    for (QWidget *child : {static_cast<QWidget *>(disc), static_cast<QWidget *>(name), static_cast<QWidget *>(hex)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The name gets no mouse events of its own, so its tool tip has to hang on the row.
    name->setToolTipOwner(this);
    connect(this, &QAbstractButton::clicked, this, &ThemeRow::editRequested);
    connect(edit, &QAbstractButton::clicked, this, &ThemeRow::editRequested);
    connect(remove, &QAbstractButton::clicked, this, &ThemeRow::deleteRequested);
}

QSize ThemeRow::sizeHint() const
{
    return layout()->sizeHint();
}

void ThemeRow::restyle()
{
    // Starts from the stored colour each time, so repeated changes of brightness do not adapt an
    // already adapted colour.
    m_disc->setLook({.fill = adaptEventColor(m_color, themeOf(this)->brightness)});
}

void ThemeRow::changeEvent(QEvent *event)
{
    Pressable::changeEvent(event);
    // The first change may come while the row is still being made.
    if (event->type() == QEvent::PaletteChange && m_disc != nullptr)
        restyle();
}

void ThemeRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
