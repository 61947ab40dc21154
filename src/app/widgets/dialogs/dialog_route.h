#pragma once

#include "widgets/frame/modal_route.h"

namespace velto {

// A modal dialog: centred, as wide as its content asks between 280 and 560 px and at least 40 px
// clear of the sides (or as many as the dialog keeps), at most as tall as leaves 24 px above and
// below. It fades in and out.
class DialogRoute final : public ModalRoute
{
    Q_OBJECT

public:
    static constexpr int minWidth = 280;
    static constexpr int maxWidth = 560;
    static constexpr int sideInset = 40;
    static constexpr int endInset = 24;

    explicit DialogRoute(int sideRoom = sideInset);

protected:
    [[nodiscard]] QRect contentPlace(const QRect &area) const override;
    void present(double presence) override;

private:
    int m_sideRoom;
};

} // namespace velto
