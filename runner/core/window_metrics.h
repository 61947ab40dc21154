#pragma once

#include <string_view>

namespace velto::host {

// A point or size in whole pixels: logical ones (96 DPI = scale 1.0) or physical ones.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// The main window in logical pixels: the size is the whole window, frame included.
struct MainWindowSpec {
    std::u16string_view title;
    Point origin;
    Size size;
};

inline constexpr MainWindowSpec kMainWindow{.title = u"벨토", .origin = {10, 10}, .size = {1280, 720}};

// The smallest client area, in logical pixels.
inline constexpr Size kMinimumClientSize{360, 600};

inline constexpr unsigned kBaseDpi = 96;

[[nodiscard]] double scaleForDpi(unsigned dpi);

// Each product is truncated toward zero, as the window is created: 10 at 168 DPI gives 17.
[[nodiscard]] int scaled(int logical, double scale);
[[nodiscard]] Point scaled(Point logical, double scale);
[[nodiscard]] Size scaled(Size logical, double scale);

} // namespace velto::host
