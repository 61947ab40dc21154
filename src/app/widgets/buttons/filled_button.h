#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

namespace velto {

// The main action of a place, filled in the theme's button colours: a pill with an icon and a
// label, or, without a label, a 40-pixel disc with the icon alone.
class FilledButton : public Pressable
{
    Q_OBJECT

public:
    FilledButton(Icon icon, const QString &label, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    Icon m_icon;
};

} // namespace velto
