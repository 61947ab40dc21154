#pragma once

#include "models/calendar_background.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace velto {

class OnPhoto;

// A background picture behind content: the picture covering the layer, placed by the
// background's alignment, enlarged by its zoom, optionally blurred, under a black veil of its dim;
// the content above it in the photo theme (white text with a soft shadow) inside an OnPhoto. The
// picture is decoded and blurred once per file, size, zoom and blur, off the UI thread; while a
// new one loads the old one stays, and a new layer shows the file at another size decoded before.
// A picture that cannot be read shows nothing under the veil.
class CalendarPhotoLayer : public QWidget
{
    Q_OBJECT

public:
    // `file` is a full path; none draws no picture.
    CalendarPhotoLayer(const CalendarBackground &background, std::optional<QString> file, QWidget *content,
                       double cornerRadius = 0, QWidget *parent = nullptr);

    void setBackground(const CalendarBackground &background);
    void setFile(const std::optional<QString> &file, int version = 0);
    // The picture and its veil drawn at this opacity, 0 to 1, the content above staying whole.
    void setPictureOpacity(double opacity);
    [[nodiscard]] const CalendarBackground &background() const { return m_background; }
    // The picture drawn now and where, in the layer's coordinates.
    [[nodiscard]] const QImage &picture() const { return m_picture; }
    [[nodiscard]] QRectF pictureRect() const;
    // Whether the picture for the layer's file, size, zoom and blur is still being decoded: the
    // one drawn meanwhile, if any, is an earlier one.
    [[nodiscard]] bool isLoading() const { return m_shownLoad != m_loads; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTheme();
    void load();

    CalendarBackground m_background;
    std::optional<QString> m_file;
    int m_version = 0;
    double m_radius;
    double m_pictureOpacity = 1;
    QImage m_picture;
    // The loads asked for, counted, and the one whose picture is drawn.
    int m_loads = 0;
    int m_shownLoad = 0;
    QWidget *m_photo;
    QWidget *m_dim;
    OnPhoto *m_onPhoto;
};

} // namespace velto
