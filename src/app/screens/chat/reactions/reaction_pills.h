#pragma once

#include "models/reactions.h"
#include "widgets/lists/wrap_row.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// What the pills under a message show.
struct ReactionPillsSpec {
    QString messageId;
    QList<MessageReaction> reactions; // one per user
    std::optional<ReactionKind> myKind;
    QColor highlight; // the border of my kind's pill
};

struct ReactionPillsActions {
    std::function<void(ReactionKind)> tap;
    std::function<void()> longPress;
};

// One pill per kind given, like, heart, check, with its glyph and count; my kind's pill has a
// thicker border in the highlight colour. A tap reacts with the pill's kind; a long press (held,
// right click or the menu key) asks for who reacted how.
class ReactionPills : public WrapRow
{
    Q_OBJECT

public:
    static constexpr int gap = 6;

    ReactionPills(const ReactionPillsSpec &spec, ReactionPillsActions actions, QWidget *parent = nullptr);
};

} // namespace velto
