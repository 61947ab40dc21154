#pragma once

#include "capture_box.h"
#include "event.h"

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One event the analysis proposes, as read from the server's reply.
struct CaptureCandidate {
    QString id;    // a fresh random UUID; the id of the event saved from it
    QString title; // trimmed, never empty
    std::optional<QDate> date;
    // Minutes after midnight, without a range check (25:10 gives 1510); both absent when all-day.
    std::optional<int> startMinutes;
    std::optional<int> endMinutes;
    bool allDay = false;
    std::optional<QString> place; // trimmed, never empty
    QString evidence;             // the picture's text the candidate was read from, as sent
    bool needsCheck = false;      // always true without a date
    std::optional<QString> checkReason;
    std::optional<CaptureBox> box;
    int imageIndex = 0; // which picture of a run it came from

    // A candidate from one element of the reply's "events", or none when it has no usable title.
    [[nodiscard]] static std::optional<CaptureCandidate> fromJson(const QString &id, const QJsonValue &value);

    [[nodiscard]] CaptureCandidate withImageIndex(int index) const;

    // The event to save: on its date, else on fallbackDay's, else today; timed from its start
    // (an end not after the start becomes start + 1 hour), otherwise all-day. Visible to
    // everyone, with the place as its memo.
    [[nodiscard]] Event toEvent(const std::optional<QString> &themeId,
                                const std::optional<QDateTime> &fallbackDay = std::nullopt) const;

    friend bool operator==(const CaptureCandidate &, const CaptureCandidate &) = default;
};

// The analysis of one picture: its candidates in the reply's order, at most `maxCandidates` of
// them.
struct CaptureResult {
    // A schedule on one screen (a busy month, a long chat) holds a few dozen events; every one
    // read is a card of the review, ticked when it looks certain. A reply past this many is the
    // analysis running away, and reading it all would hold the program for seconds: the first
    // ones are read and the user is told of the rest.
    static constexpr int maxCandidates = 50;

    QList<CaptureCandidate> candidates;
    // Candidates the reply held past maxCandidates, left unread.
    int leftOut = 0;
};

} // namespace velto
