#pragma once

#include "samples.h"

#include "support/local_backend.h"

namespace velto::bench {

// Two friends in a one-to-one room: A sends, B's room stream follows the room. Every figure is
// from the start of A's send; each round has one of each.
struct SendFigures {
    qsizetype roomMessages = 0; // messages in the room before the measured sends
    Samples toStream;           // until B's stream emits the list with the new message
    Samples sendAnswered;       // until A's send is answered, while B watches
    Samples bareWrite;          // the same procedure call as a bare HTTP request
};

// Reading a room's rows into messages when one new row comes: with the rows read before kept,
// and afresh.
struct ReadFigures {
    qsizetype rows = 0;
    Samples withKnownRows;
    Samples afresh;
};

// A user in many group rooms with unread messages.
struct UnreadFigures {
    qsizetype rooms = 0;
    qsizetype messages = 0;
    int total = 0;   // the unread total the room list gives
    Samples fetched; // the room list fetched and summed
};

// Throw std::runtime_error when a message does not arrive or a request fails.
[[nodiscard]] SendFigures measureSend(test::LocalBackend &backend, qsizetype roomMessages, int repetitions);
[[nodiscard]] ReadFigures measureRead(qsizetype rows, int repetitions);
[[nodiscard]] UnreadFigures measureUnread(test::LocalBackend &backend, qsizetype rooms, qsizetype messages,
                                          int repetitions);

} // namespace velto::bench
