#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace velto {

class Panel;

// A card of rows as the settings pages stand them: the rows one under another in `rows`, on the
// surface, without space between them (their dividers part them).
[[nodiscard]] Panel *rowsCard(QVBoxLayout *&rows);

// Lays `body` out as one card with a muted note under it.
void standCardWithNote(QWidget *body, Panel *card, const QString &note);

} // namespace velto
