#pragma once

#include "models/calendar_background.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace velto {

class CalendarPhotoLayer;

// The desktop widget's card: the card colour at the card's opacity behind a faint border, round
// corners, and, with a background photo, the photo faded with the card under the content, which
// is then drawn as content on a photo.
class WidgetCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 26;

    explicit WidgetCard(QWidget *content, QWidget *parent = nullptr);

    void setCardOpacity(double opacity);
    // None, or a background without a file: no photo.
    void setPhoto(const std::optional<CalendarBackground> &background, const std::optional<QString> &file);
    [[nodiscard]] CalendarPhotoLayer *photoLayer() const { return m_photo; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *shownLayer() const;

    QWidget *m_content;
    CalendarPhotoLayer *m_photo = nullptr;
    double m_opacity = 1;
};

} // namespace velto
