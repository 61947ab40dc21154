#pragma once

#include "widgets/panel.h"

namespace velto {

// The day panel's card in free-day mode before there is anything to compare: nobody is picked
// yet ("free-nobody"), or the friends' month is still loading ("free-loading").
class FreeDayNotice : public Panel
{
    Q_OBJECT

public:
    enum class Kind { pickHint, loading };

    explicit FreeDayNotice(Kind kind, QWidget *parent = nullptr);
};

} // namespace velto
