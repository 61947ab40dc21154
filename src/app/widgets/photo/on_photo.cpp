/*
 * Wraps content without margins and tells whether a widget has such a wrapper among its parents.
 */
#include "on_photo.h"

#include <QVBoxLayout>

namespace velto {

OnPhoto::OnPhoto(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(content);
}

bool OnPhoto::of(const QWidget *widget)
{
    // Starts at the widget itself, so an OnPhoto counts too; null gives false.
    for (const QWidget *above = widget; above != nullptr; above = above->parentWidget()) {
        if (qobject_cast<const OnPhoto *>(above) != nullptr)
            return true;
    }
    return false;
}

} // namespace velto
