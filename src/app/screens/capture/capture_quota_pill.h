#pragma once

#include <QWidget>

namespace velto {

// Today's capture quota: a dot for each use of the day, filled while still left, and how many
// are left, or that the day is used up.
class CaptureQuotaPill : public QWidget
{
    Q_OBJECT

public:
    CaptureQuotaPill(int remaining, int limit, QWidget *parent = nullptr);

    [[nodiscard]] QString label() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    int m_remaining;
    int m_limit;
};

} // namespace velto
