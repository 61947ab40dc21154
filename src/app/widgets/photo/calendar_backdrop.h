#pragma once

#include "models/calendar_background.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace velto {

class CalendarPhotoLayer;

// Puts the user's background picture behind the calendar when one is active and the photo folder
// is known; otherwise shows the content as it is. The content is the same widget either way, so
// nothing in it is lost when the picture comes or goes.
class CalendarBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarBackdrop(QWidget *content, QWidget *parent = nullptr);

    // The active background (none without a picture) and the photo folder (none while unknown).
    void setBackground(const std::optional<CalendarBackground> &background);
    void setPhotoFolder(const std::optional<QString> &folder);
    // The photo layer in use; none while the content is shown plainly.
    [[nodiscard]] CalendarPhotoLayer *layer() const { return m_layer; }

private:
    void rebuild();
    [[nodiscard]] std::optional<QString> pictureFile() const;

    QWidget *m_content;
    QVBoxLayout *m_box;
    std::optional<CalendarBackground> m_background;
    std::optional<QString> m_folder;
    CalendarPhotoLayer *m_layer = nullptr;
};

} // namespace velto
