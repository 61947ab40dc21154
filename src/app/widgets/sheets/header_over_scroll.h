#pragma once

class QWidget;

namespace velto {

class ScrollPane;

// Lays a sheet's content out as its header fixed on top, with the sheet's side room, over the
// scrolling rest, which reaches the edges for its bar: the action stays in reach however long
// the content.
void layOutHeaderOverScroll(QWidget *content, QWidget *header, ScrollPane *scroll, int side);

} // namespace velto
