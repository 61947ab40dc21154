#pragma once

#include <QWidget>

namespace velto {

class TextView;

// The bar at the top of a page: its title, left-aligned, in the theme's app-bar colours.
class PageTopBar : public QWidget
{
    Q_OBJECT

public:
    explicit PageTopBar(const QString &title, QWidget *parent = nullptr);

    [[nodiscard]] QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextView *m_title;
};

} // namespace velto
