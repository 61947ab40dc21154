#pragma once

class QLayout;

namespace velto {

// Empties the layout, inner layouts included. Its widgets are hidden at once and deleted once the
// event loop comes round, since the tap that asked for new ones may have come from one of them.
void clearLayout(QLayout *layout);

} // namespace velto
