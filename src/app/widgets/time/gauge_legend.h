#pragma once

#include <QColor>
#include <QWidget>

namespace velto {

// The legend under the time gauge, wrapping as the width asks: the free swatch, the busy dots
// when someone is busy, the plan swatch when there is a plan.
class GaugeLegend : public QWidget
{
    Q_OBJECT

public:
    explicit GaugeLegend(QWidget *parent = nullptr);

    void setContent(const QColor &color, bool busy, bool marker);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Mark { free, busy, plan };
    struct Item {
        Mark mark;
        QString text;
    };

    [[nodiscard]] QList<Item> items() const;
    // Each item's top left corner for a legend `width` wide, and the height it takes.
    [[nodiscard]] std::pair<QList<QPointF>, double> arrange(double width) const;
    [[nodiscard]] double itemWidth(const Item &item) const;

    QColor m_color;
    bool m_busy = false;
    bool m_marker = false;
};

} // namespace velto
