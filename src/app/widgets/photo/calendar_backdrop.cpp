/*
 * Keeps one content widget in a box layout, either directly or wrapped in a photo layer. Both
 * setters store their value and call rebuild, which compares what is wanted with whether a layer
 * exists, then updates, adds or removes it.
 */
#include "calendar_backdrop.h"

#include "calendar_photo_layer.h"
#include "images/picture_file.h"

#include <QVBoxLayout>

namespace velto {

CalendarBackdrop::CalendarBackdrop(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content), m_box(new QVBoxLayout(this))
{
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->addWidget(content);
}

void CalendarBackdrop::setBackground(const std::optional<CalendarBackground> &background)
{
    if (background == m_background)
        return;
    m_background = background;
    rebuild();
}

void CalendarBackdrop::setPhotoFolder(const std::optional<QString> &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    rebuild();
}

std::optional<QString> CalendarBackdrop::pictureFile() const
{
    // Reads the background without a check, so rebuild calls it only once it knows there is one.
    return photoFilePath(m_folder, m_background->fileName);
}

void CalendarBackdrop::rebuild()
{
    const bool wanted = m_background && m_background->fileName && m_folder;
    if (wanted && m_layer != nullptr) {
        m_layer->setBackground(*m_background);
        // An existing layer is updated in place, so the content is not moved.
        m_layer->setFile(pictureFile());
        return;
    }
    if (!wanted && m_layer == nullptr)
        return;
    if (wanted) {
        m_box->removeWidget(m_content);
        m_layer = new CalendarPhotoLayer(*m_background, pictureFile(), m_content, 0, this);
        m_box->addWidget(m_layer);
        m_layer->show();
    } else {
        // The content comes out of the layer before the layer goes.
        m_box->removeWidget(m_layer);
        // A widget deletes its children with itself, so the content must change parent before the
        // delete below.
        m_content->setParent(this);
        m_box->addWidget(m_content);
        delete m_layer;
        m_layer = nullptr;
    }
    // Changing a widget's parent hides it, so it is shown again after either move.
    m_content->show();
}

} // namespace velto
