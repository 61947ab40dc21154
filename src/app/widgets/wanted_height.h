#pragma once

class QLayout;
class QLayoutItem;
class QWidget;

namespace velto {

// The height `widget` asks for at `width`: its height for that width where the one follows the
// other, its size hint's otherwise.
[[nodiscard]] int wantedHeight(const QWidget *widget, int width);
// The same for a layout item, a layout without the margins of its widget among them.
[[nodiscard]] int wantedHeight(const QLayoutItem *item, int width);
// The height the widget that `layout` fills asks for at `width`, its margins included.
[[nodiscard]] int wantedTotalHeight(const QLayout *layout, int width);

} // namespace velto
