#pragma once

#include "base/ordered_map.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// One answer of a poll. Equal by content.
struct PollOption {
    QString id;
    QString text;

    friend bool operator==(const PollOption &, const PollOption &) = default;
};

[[nodiscard]] size_t qHash(const PollOption &option, size_t seed = 0) noexcept;

// A poll carried by a chat message. Equal by content; options compare position by position.
struct Poll {
    QString question;
    QList<PollOption> options; // at least one
    bool multi = false;        // several options may be chosen
    bool anonymous = false;    // voters are not shown
    bool closed = false;
    int rev = 0; // revision of the results

    friend bool operator==(const Poll &, const Poll &) = default;
};

[[nodiscard]] size_t qHash(const Poll &poll, size_t seed = 0) noexcept;

// A poll the user wants to create.
struct PollDraft {
    QString question;    // trimmed
    QStringList options; // the filled-in option texts
    bool multi = false;
    bool anonymous = false;

    friend bool operator==(const PollDraft &, const PollDraft &) = default;
};

// The votes of one option.
struct PollOptionResult {
    int voteCount = 0;
    bool mine = false;                 // the user voted for it
    std::optional<QStringList> voters; // none when voters are not given, as for anonymous polls
};

struct PollResults {
    OrderedMap<QString, PollOptionResult> results; // by option id
    int voterTotal = 0;
    // The voters' nicknames as the server keeps them, by user id; "" where it keeps none.
    OrderedMap<QString, QString> voterNames;

    // The options the user voted for, in the order of the results.
    [[nodiscard]] OrderedSet<QString> mine() const;
};

// The results with the user's choice in place of the one they were read with: each option's count,
// mark and voters, and the voter total, follow it. Options of the choice the results lack are added.
[[nodiscard]] PollResults withChoice(PollResults results, const OrderedSet<QString> &chosen, const QString &myId);

// The selection after tapping an option: with a single choice the tapped option alone, or
// nothing when it was already chosen; with several choices the option toggles.
[[nodiscard]] OrderedSet<QString> nextPollSelection(const OrderedSet<QString> &selection, const QString &optionId,
                                                    bool multi);

} // namespace velto
