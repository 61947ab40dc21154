#pragma once

#include "models/chat_records.h"
#include "models/poll.h"
#include "state/state.h"
#include "voter_names.h"
#include "widgets/frame/screen_action.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace velto {

class PollOptionRow;
class TextButton;
class TextView;

// A poll message in a room: the question, one row per option with its count and share, the voters
// by name unless the poll is anonymous, the footer, and for its author while it is open "투표 닫기".
// A tap on an option votes; the results shown come from the backend, read again after each vote,
// with the user's choice as their taps made it until results read after those votes have come.
class PollBubble : public QWidget
{
    Q_OBJECT

public:
    struct Setup {
        QString messageId;
        Poll poll;
        // The user sent it.
        bool own = false;
        // The room's time and unread count of the message; the bubble takes it in.
        QWidget *stamp = nullptr;
        std::function<void()> onLongPress;
        // None: the theme's secondary accent.
        std::optional<QColor> stripe;
        QColor accent;
        // The signed-in user, as the results name voters.
        QString myId;
        VoterNames names;
    };

    PollBubble(state::Container &container, Setup setup, QWidget *parent = nullptr);

    // The poll as the room's messages now carry it (a new revision reads the results again).
    void setPoll(const Poll &poll);
    [[nodiscard]] const Poll &poll() const { return m_setup.poll; }
    [[nodiscard]] const PollResults &results() const { return m_results; }

private:
    void watchResults();
    void refresh();
    ScreenAction vote(QString optionId);
    ScreenAction askToClose();

    state::Container &m_container;
    Setup m_setup;
    // As read, and as shown: with the user's choice while the results read may not have it yet.
    PollResults m_read;
    PollResults m_results;
    std::optional<OrderedSet<QString>> m_chosen;
    state::Subscription m_watch;
    state::Subscription m_votes;
    QWidget *m_card;
    TextView *m_label;
    TextView *m_question;
    QVBoxLayout *m_rows;
    QHash<QString, PollOptionRow *> m_options;
    QHash<QString, TextView *> m_voters;
    TextView *m_footer;
    TextButton *m_close;
};

} // namespace velto
