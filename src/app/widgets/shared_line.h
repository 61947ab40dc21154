#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// Widgets side by side on one line at their own widths, with a fixed gap between them, each in
// the middle of the line's height. When the line is too short for them all, the widest gives way
// first, down to the width of the next widest, and so on, never below a widget's minimum: no
// widget is cut while a wider one is shown whole.
class SharedLine : public QWidget
{
    Q_OBJECT

public:
    explicit SharedLine(int gap, Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    // Takes the widget in after the others.
    void add(QWidget *item);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The widths widgets wanting `natural` and needing at least `least` take in `room`.
    [[nodiscard]] static QList<int> share(const QList<int> &natural, const QList<int> &least, int room);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    int m_gap;
    Qt::Alignment m_alignment;
    QList<QWidget *> m_items;
};

} // namespace velto
