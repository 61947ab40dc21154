#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// "빛깔 추가" at the end of the filter chips: opens the theme edit dialog for a new theme.
class AddThemePill : public Pressable
{
    Q_OBJECT

public:
    static constexpr int pillHeight = 36;
    static constexpr int tapHeight = 44;

    explicit AddThemePill(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QRectF pillRect() const;
};

} // namespace velto
