#pragma once

#include "widgets/text_view.h"

namespace velto {

// The theme's name on a pill of the entry's colour, cut with an ellipsis when given less room than it
// needs.
class ThemeTag : public TextView
{
    Q_OBJECT

public:
    explicit ThemeTag(const QString &name, QWidget *parent = nullptr);

    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace velto
