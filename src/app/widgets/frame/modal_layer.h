#pragma once

#include <QWidget>

namespace velto {

class ModalRoute;

// The widget a modal route holds in its navigator: the scrim over the whole area and the content
// on it. Keyboard focus goes round inside it and falls back to it, Escape dismisses the route and
// Enter presses the content's Enter button (route_keys.h).
class ModalLayer : public QWidget
{
    Q_OBJECT

public:
    // The toolkit's modal barrier: the scheme's scrim at this opacity.
    static constexpr double scrimOpacity = 0.54;

    ModalLayer(ModalRoute *route, QWidget *content);
    ~ModalLayer() override;

    void setScrim(double presence);

protected:
    // The content asking for another size is placed anew.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void keepFocus(QWidget *old, QWidget *now);

    ModalRoute *m_route;
    QWidget *m_content;
    double m_scrim = 0.0;
};

} // namespace velto
