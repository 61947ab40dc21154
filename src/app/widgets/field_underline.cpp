#include "field_underline.h"

#include "theme/theme_scope.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace velto {

FieldUnderline::FieldUnderline(QLineEdit *field, QWidget *parent) : QWidget(parent), m_field(field)
{
    setFixedHeight(static_cast<int>(std::ceil(thickness)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->installEventFilter(this);
}

bool FieldUnderline::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return false;
}

void FieldUnderline::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool focused = m_field != nullptr && m_field->hasFocus();
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), thickness), focused ? theme->velto.accent : theme->dividerColor);
}

} // namespace velto
