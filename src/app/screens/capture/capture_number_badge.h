#pragma once

#include <QWidget>

namespace velto {

// A found event's number on a highlight-yellow disc, the same on its card and on its picture.
class CaptureNumberBadge : public QWidget
{
    Q_OBJECT

public:
    CaptureNumberBadge(int number, int size, QWidget *parent = nullptr);

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_number;
    int m_size;
};

} // namespace velto
