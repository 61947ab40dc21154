#pragma once

#include "models/chat_records.h"
#include "models/poll.h"
#include "poll_option_row.h"
#include "state/state.h"
#include "voter_names.h"
#include "widgets/frame/screen_action.h"
#include "widgets/lists/keyed_item.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace velto {

class KeyedList;
class TextButton;
class TextView;

// A poll message in a room: the question, one row per option with its count and share, the voters
// by name unless the poll is anonymous, the footer, and for its author while it is open "투표 닫기".
// A tap on an option votes; the results shown come from the backend, read again after each vote,
// with the user's choice as their taps made it until results read after those votes have come.
// Results once read stay on show while those of a newer revision load, the rows keep their widgets,
// and a row held down stays under the pointer until it is let go. While the pointer is over the
// card, the room's list keeps the piece under it where it stands, whatever lines of names come or go.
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

    // Another setup of the same message, brought in place: the rows a tap may be on stay.
    void setData(Setup setup);
    // The poll as the room's messages now carry it (a new revision reads the results again).
    void setPoll(const Poll &poll);
    [[nodiscard]] const Poll &poll() const { return m_setup.poll; }
    [[nodiscard]] const PollResults &results() const { return m_results; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeStamp(QWidget *stamp);
    void watchResults();
    void refresh();
    [[nodiscard]] KeyedItem optionItem(const QString &optionId, const PollOptionRow::Shows &shows, bool open);
    [[nodiscard]] static KeyedItem votersItem(const QString &optionId, const QString &names);
    ScreenAction vote(QString optionId);
    ScreenAction askToClose();
    // Has the room's list hold the piece of the card at `at`: an option, its names, the question,
    // the footer. Between two pieces the one held stays held.
    void holdPieceAt(QPoint at);

    state::Container &m_container;
    Setup m_setup;
    // As read, and as shown: with the user's choice while the results read may not have it yet.
    PollResults m_read;
    PollResults m_results;
    std::optional<OrderedSet<QString>> m_chosen;
    // Results came while a row was held down, and wait for it to be let go.
    bool m_heldBack = false;
    QPointer<QWidget> m_held;
    state::Subscription m_watch;
    state::Subscription m_votes;
    QHBoxLayout *m_line;
    QWidget *m_card;
    TextView *m_label;
    TextView *m_question;
    KeyedList *m_options;
    TextView *m_footer;
    TextButton *m_close;
};

} // namespace velto
