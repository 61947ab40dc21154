#include "bare_line_edit.h"

#include <QLineEdit>
#include <QPalette>

namespace velto {

void makeBareLineEdit(QLineEdit *field)
{
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Only the fill is set here; every other role still follows the theme's palette.
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
}

} // namespace velto
