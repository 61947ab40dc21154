#pragma once

#include "models/widget_photo.h"

#include <QWidget>

#include <optional>

namespace velto {

class BackgroundEditor;
class SegmentedControl;
class TextView;

// One widget kind's picture: the same as the calendar's, one of its own (with its editor) or none.
class WidgetPhotoTile : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetPhotoTile(WidgetKind kind, QWidget *parent = nullptr);

    // `calendarHasPicture`: whether "달력과 같게" has anything to show; `ownFile`: the own picture's
    // full path, if any.
    void showPhoto(const WidgetPhoto &photo, bool calendarHasPicture, const std::optional<QString> &ownFile, bool busy);
    [[nodiscard]] BackgroundEditor *editor() const { return m_editor; }

Q_SIGNALS:
    void changed(const velto::WidgetPhoto &photo);

private:
    WidgetPhoto m_photo;
    SegmentedControl *m_modes;
    TextView *m_notice;
    BackgroundEditor *m_editor;
};

} // namespace velto
