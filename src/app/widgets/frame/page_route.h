#pragma once

#include "route.h"

namespace velto {

// A full page: it fills the navigator and hides the pages under it, which keep their state.
class PageRoute final : public Route
{
    Q_OBJECT

public:
    PageRoute() = default;

    [[nodiscard]] bool isOpaque() const override { return true; }
};

} // namespace velto
