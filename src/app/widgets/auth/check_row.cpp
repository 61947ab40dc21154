/*
 * Holds no tick state of its own: setTicked and isTicked go straight to the box, and the row adds
 * the accessible description and paints its own states behind the box. A press changes nothing
 * until the caller answers it with setTicked.
 */
#include "check_row.h"

#include "auth_check_box.h"
#include "theme/theme_scope.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

CheckRow::CheckRow(int boxSize, QWidget *parent) : Pressable(parent), m_box(new AuthCheckBox(boxSize))
{
    setMinimumHeight(44);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(4, 0, 8, 0);
    m_row->setSpacing(10);
    m_row->addWidget(m_box);
}

void CheckRow::setTicked(bool ticked)
{
    m_box->setChecked(ticked);
    setAccessibleDescription(ticked ? u"선택됨"_s : u"선택 안 됨"_s);
}

bool CheckRow::isTicked() const
{
    return m_box->isChecked();
}

void CheckRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
