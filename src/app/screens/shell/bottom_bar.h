#pragma once

#include "models/nav_tab.h"

#include <QList>
#include <QWidget>

namespace velto {

class BottomItem;
class CaptureButton;

// The bar under a narrow window: five equal cells in tab order, the capture button in the middle.
class BottomBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 64;

    explicit BottomBar(QWidget *parent = nullptr);

    void setSelected(NavTab tab);
    void setUnread(int count);
    [[nodiscard]] const QList<BottomItem *> &items() const { return m_items; }
    [[nodiscard]] CaptureButton *captureButton() const { return m_capture; }

Q_SIGNALS:
    void tabChosen(velto::NavTab tab);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BottomItem *> m_items;
    CaptureButton *m_capture;
};

} // namespace velto
