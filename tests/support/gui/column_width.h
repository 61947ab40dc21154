#pragma once

class QWidget;

namespace velto::test {

// The least width a layout can give `widget`, its size policy counted: how narrow a column holding
// it can become.
[[nodiscard]] int minimumWidthInColumn(QWidget *widget);

} // namespace velto::test
