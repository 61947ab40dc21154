#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

namespace velto {

class OptionMark;
class TextView;

// One option of a poll bubble: its mark, text and vote count over a bar as long as its share of
// the voters. Pressed, it votes, while the poll is open; `letGo` tells when a press ends, with a
// click or without.
class PollOptionRow : public Pressable
{
    Q_OBJECT

public:
    struct Shows {
        QString text;
        int count = 0;
        double share = 0; // 0 to 1
        bool chosen = false;
        bool multi = false;
        QColor accent;

        friend bool operator==(const Shows &, const Shows &) = default;
    };

    PollOptionRow(const QString &optionId, QWidget *parent = nullptr);

    void setShows(const Shows &shows);
    [[nodiscard]] const Shows &shows() const { return m_shows; }

Q_SIGNALS:
    void letGo();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void placeBar();

    Shows m_shows;
    QWidget *m_bar;
    OptionMark *m_mark;
    TextView *m_text;
    TextView *m_count;
};

} // namespace velto
