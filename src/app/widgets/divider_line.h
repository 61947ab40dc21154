#pragma once

#include "theme/theme_color.h"

#include <QWidget>

#include <optional>

namespace velto {

// A one-pixel line across (horizontal) or down (vertical): between the parts of a page, a card
// or a list.
class DividerLine : public QWidget
{
    Q_OBJECT

public:
    struct Look {
        // None: the theme's divider colour.
        std::optional<ThemeColor> color;
        // On the page's background the line is drawn opaque in the blend of the two: a translucent fill
        // down a tall line sets Qt's fill threads going on the first frame. On a card, a bar or a
        // row, whatever is under it shows through.
        bool onPage = true;
        // Left free before the line starts, where a list's rows start their text.
        int indent = 0;
    };

    explicit DividerLine(Qt::Orientation orientation, QWidget *parent = nullptr);
    DividerLine(Qt::Orientation orientation, Look look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    Look m_look;
};

} // namespace velto
