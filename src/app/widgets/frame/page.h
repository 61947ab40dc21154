#pragma once

#include <QString>
#include <QWidget>

namespace velto {

class PageTopBar;

// The base of every full page: an optional top bar, the page's background and the body under the
// bar that the screen fills. A screen derives from it, gives body() a layout and, for a background
// of its own (a gradient, a picture), paints it in paintBackground.
class Page : public QWidget
{
    Q_OBJECT

public:
    // A page without a top bar.
    explicit Page(QWidget *parent = nullptr);
    // A page whose top bar shows `title`.
    explicit Page(const QString &title, QWidget *parent = nullptr);

    // None on a page without one.
    [[nodiscard]] PageTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] QWidget *body() const { return m_body; }

protected:
    // The theme's scaffold colour unless the page paints its own.
    virtual void paintBackground(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;

private:
    Page(PageTopBar *topBar, QWidget *parent);

    PageTopBar *m_topBar;
    QWidget *m_body;
};

} // namespace velto
