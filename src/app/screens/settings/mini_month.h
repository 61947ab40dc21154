#pragma once

#include <QWidget>

#include <vector>

namespace velto {

class ProgressRing;

// A sample month (October 2026) drawn over a background picture in its preview, so that the
// picture is judged with the calendar on it: the title, the weekdays and five weeks, a few days
// with rings of done work.
class MiniMonth : public QWidget
{
    Q_OBJECT

public:
    explicit MiniMonth(QWidget *parent = nullptr);

    // The day shown in the cell at row r and column c (Sunday first); outside 1..31 the cell is empty.
    [[nodiscard]] static int dayAt(int row, int column) { return 7 * row + column - 3; }
    // Where the title, a weekday's name (Sunday's 0) and a day's number are drawn.
    [[nodiscard]] QRectF titleBox() const;
    [[nodiscard]] QRectF weekdayBox(int column) const;
    [[nodiscard]] QRectF dayBox(int day) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Ring {
        int day;
        ProgressRing *ring;
    };
    std::vector<Ring> m_rings;
    QWidget *m_numbers;
};

} // namespace velto
