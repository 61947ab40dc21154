#pragma once

#include <QWidget>

namespace velto {

// What a dialog's content stands on: the theme's surface with corners of 28 px.
class DialogSurface : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 28;

    explicit DialogSurface(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
