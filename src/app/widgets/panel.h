#pragma once

#include "theme/theme_color.h"

#include <QWidget>

#include <optional>

namespace velto {

// A rounded box of one colour, optionally outlined, behind whatever layout the owner gives it:
// the cards of lists and the boxes around messages.
class Panel : public QWidget
{
    Q_OBJECT

public:
    struct Look {
        ThemeColor fill = &AppColorScheme::surface;
        double radius = 18;
        std::optional<ThemeColor> border;
        double borderWidth = 1;
    };

    explicit Panel(Look look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

} // namespace velto
