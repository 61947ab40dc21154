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

    // For a dialog whose design rounds it otherwise.
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius = cornerRadius;
};

} // namespace velto
