#pragma once

class QVBoxLayout;
class QWidget;

namespace velto {

// Makes the filled `column` the whole content of one of the calendar's sheets: top to bottom with
// nothing between the rows but what the column holds, 20 px in from the sides and 24 px above
// the bottom, scrolling once the window is too short.
void setSheetColumn(QWidget *sheet, QVBoxLayout *column);

} // namespace velto
