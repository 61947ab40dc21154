#pragma once

#include <QWidget>

namespace velto {

class Transition;

// The welcome page's logo: two discs rise from behind a horizon line (key "horizon", up to 408
// wide under the logo) and settle side by side into the logo mark, once, over 900 ms from when it
// is first shown. With less motion wished for, it stands finished from the start.
class RisingLogo : public QWidget
{
    Q_OBJECT

public:
    static constexpr int horizonWidth = 408;

    explicit RisingLogo(int size, QWidget *parent = nullptr);

    // 0 below the horizon to 1 settled.
    [[nodiscard]] double progress() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRectF drawingBox() const;

    int m_size;
    QWidget *m_horizon;
    Transition *m_rise;
    bool m_started = false;
};

} // namespace velto
