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

// Only the field is watched. It is not compared with m_field: as the field goes it still sends
// events from ~QWidget, when reading the guarded pointer would cast what is no longer a QLineEdit.
bool FieldUnderline::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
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
