#pragma once

#include "models/calendar_background.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace velto {

class BackgroundPreview;
class Pressable;
class SliderRow;
class StadiumButton;
class SwitchRow;

// One background picture and its settings: the preview (or, without a picture, a box asking for
// one), the buttons to pick and remove it, and the dim, zoom and blur of a picture. Every change
// is reported at once.
class BackgroundEditor : public QWidget
{
    Q_OBJECT

public:
    BackgroundEditor(const QString &id, const QString &hint, QWidget *parent = nullptr);

    // `file`: the picture's full path, none while there is no picture or its folder is unknown.
    void showBackground(const CalendarBackground &background, const std::optional<QString> &file, bool busy);

Q_SIGNALS:
    void changed(const velto::CalendarBackground &background);
    void pickRequested();
    void removeRequested();

private:
    QString m_id;
    CalendarBackground m_background;
    bool m_busy = false;
    Pressable *m_empty;
    BackgroundPreview *m_preview;
    StadiumButton *m_pick;
    StadiumButton *m_remove;
    QWidget *m_settings;
    SliderRow *m_dim;
    SliderRow *m_zoom;
    SwitchRow *m_blur;
};

} // namespace velto
