#pragma once

#include "theme/app_text_style.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>

#include <optional>

namespace velto {

// How a day disc is drawn; the owner resolves the colours under the theme in force.
struct DayDiscLook {
    std::optional<QColor> fill;
    QColor ink;
    double fontSize = 13;
    QFont::Weight weight = QFont::Normal;
    QList<TextShadow> shadows;
};

// A disc filling the widget with a day number in its middle (or no number: a plain dot). Over a
// photo a number the picture shows through stands on the photo label halo, and so does a solid disc
// placed there to stand on it (standingOnPhotoHalo).
class DayDisc : public QWidget
{
    Q_OBJECT

public:
    explicit DayDisc(QString number = {}, QWidget *parent = nullptr);

    void setNumber(const QString &number);
    void setLook(const DayDiscLook &look);
    [[nodiscard]] const DayDiscLook &look() const { return m_look; }
    // The ink of its halo over a photo: a solid fill; none for a tint.
    [[nodiscard]] std::optional<QColor> haloInk() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_number;
    DayDiscLook m_look;
};

} // namespace velto
