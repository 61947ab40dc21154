#pragma once

#include "segmented_look.h"

#include <QList>
#include <QWidget>

#include <optional>

class QKeyEvent;

namespace velto {

class Segment;

// A row of segments on a rounded track, one of them chosen: the program's way to pick one of a few
// values side by side. A tap, Space or Enter on a segment picks it, also when it is chosen already;
// on a segment the keyboard is on, the arrows pick its neighbour and Home and End the first and the
// last, taking the focus along. The owner sets the choice. Assistive technology reads a group of
// radio buttons, each named and checked or not.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    SegmentedControl(const SegmentedLook &look, const QList<SegmentChoice> &choices, int chosen,
                     QWidget *parent = nullptr);

    // Glides to the choice at `index`.
    void setChosen(int index);
    [[nodiscard]] int chosen() const { return m_chosen; }
    [[nodiscard]] Segment *segment(int index) const { return m_segments.at(index); }
    // The colour of the dot the segment at `index` leads with, in the look that shows dots.
    void setDot(int index, const QColor &color);

Q_SIGNALS:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The segment a key asks for from the one at `from`, if it is a key of the control.
    [[nodiscard]] std::optional<int> keyedIndex(int from, const QKeyEvent &key) const;

    SegmentedLook m_look;
    QList<Segment *> m_segments;
    int m_chosen;
};

} // namespace velto
