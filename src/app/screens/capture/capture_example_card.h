#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// A sketched example of a screenshot that reads well: lines of text as bars, a tick, its title
// and what it should show.
class CaptureExampleCard : public QWidget
{
    Q_OBJECT

public:
    // One line of the sketch: a share of the sketch's width, and how it is coloured.
    struct Bar {
        double width;
        bool accent = false;
        int tone = 0; // 0 plain, 1 highlight, 2 second hue
    };

    CaptureExampleCard(const QString &title, const QString &subtitle, QList<Bar> bars, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Bar> m_bars;
};

} // namespace velto
