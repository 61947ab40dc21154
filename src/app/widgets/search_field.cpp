/*
 * Wraps a bare line edit in a painted box and passes its text, its changes and its focus on as the
 * box's own. The edit holds the focus while the box paints the accent edge, so the filter on the
 * edit is what ties the two together.
 */
#include "search_field.h"

#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/icons/icon_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace velto {

namespace {
constexpr double kRadius = 12;
constexpr double kFocusEdge = 1.5;
} // namespace

SearchField::SearchField(const QString &hint, QWidget *parent)
    : Panel({.fill = &VeltoColors::panelFill, .radius = kRadius}, parent), m_edit(new QLineEdit)
{
    setFixedHeight(fieldHeight);
    makeBareLineEdit(m_edit);
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    m_edit->installEventFilter(this);
    // Focus given to the box lands in the edit.
    setFocusProxy(m_edit);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(new IconView(Icon::search, 20, &VeltoColors::inkMuted));
    row->addWidget(m_edit, 1);
    connect(m_edit, &QLineEdit::textChanged, this, &SearchField::textChanged);
}

QString SearchField::text() const
{
    return m_edit->text();
}

bool SearchField::eventFilter(QObject *watched, QEvent *event)
{
    // Focus events reach the edit, not this box, so without this repaint the edge would lag behind
    // the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return Panel::eventFilter(watched, event);
}

void SearchField::paintEvent(QPaintEvent *event)
{
    Panel::paintEvent(event);
    if (!m_edit->hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(velto(this).accent, kFocusEdge));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path: moving the path in by half of 1.5 px keeps the whole edge
    // inside the widget.
    const double inset = kFocusEdge / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
}

} // namespace velto
