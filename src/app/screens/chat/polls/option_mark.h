#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

// The 20-pixel mark before a poll option: a rounded square where several may be chosen, a circle
// where one, empty or filled with a check.
class OptionMark : public QWidget
{
    Q_OBJECT

public:
    explicit OptionMark(QWidget *parent = nullptr);

    // `chosen`: filled in that colour.
    void setShape(bool square, std::optional<QColor> chosen = std::nullopt);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_square = false;
    std::optional<QColor> m_chosen;
};

} // namespace velto
