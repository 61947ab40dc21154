#pragma once

#include "widgets/frame/modal_route.h"

namespace velto {

// A modal bottom sheet: its content stands on the bottom edge, centred, as wide as the area up to
// the theme's sheet width (560), as tall as it asks up to `heightShare` of the area's height, and
// slides up from below. The content paints its own surface.
class SheetRoute final : public ModalRoute
{
    Q_OBJECT

public:
    explicit SheetRoute(double heightShare = 1.0);

protected:
    [[nodiscard]] QRect contentPlace(const QRect &area) const override;
    void present(double presence) override;

private:
    double m_heightShare;
};

} // namespace velto
