#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

// How the row of weekday names over a month is drawn.
enum class WeekdayLabels {
    // The wide cells' own labels: left-aligned, Sunday in secondaryAccent, the rest faded, or white
    // over a background photo.
    wide,
    // Short names centred: in fixed greys, or, where the row lies over a background photo, in white
    // with the weekend in a colour of its own.
    plain,
};

struct WeekdayRowLook {
    WeekdayLabels labels = WeekdayLabels::plain;
    double height = 16;
    // The weekend's colour over a photo; secondaryAccent when none.
    std::optional<QColor> weekendOnPhoto;

    friend bool operator==(const WeekdayRowLook &, const WeekdayRowLook &) = default;
};

// "일" to "토", Sunday first, over the seven columns of a month. Whether it lies over a photo it
// learns where it stands (OnPhoto) as it paints, so the labels follow a picture that comes or goes.
class WeekdayRow : public QWidget
{
    Q_OBJECT

public:
    explicit WeekdayRow(WeekdayRowLook look, QWidget *parent = nullptr);

    void setLook(WeekdayRowLook look);
    [[nodiscard]] const WeekdayRowLook &look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WeekdayRowLook m_look;
};

} // namespace velto
