#pragma once

#include "birthday.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace velto {

enum class FriendshipState { friend_, incoming, outgoing };

// One friend relation of the signed-in user, as the server reports it. Matched by id.
struct Friendship {
    QString id;
    FriendshipState state = FriendshipState::friend_;
    QString otherId;
    QString nickname;   // "" when the server has none
    QString friendCode; // "" when none
    std::optional<QDateTime> createdAt;
    std::optional<QColor> color; // the user's choice; none means friendColorFor(otherId)
    std::optional<Birthday> birthday;

    friend bool operator==(const Friendship &, const Friendship &) = default;
};

// A relation as the server stores it, without the other user's profile: enough to tell whether
// the relations read before are still the server's.
struct StoredFriendship {
    QString id;
    bool accepted = false;

    friend bool operator==(const StoredFriendship &, const StoredFriendship &) = default;
};

// Whether the relations read are the stored ones, each in its state (a friend, or a request still
// open), in any order.
[[nodiscard]] bool sameRelations(const QList<Friendship> &read, const QList<StoredFriendship> &stored);

// What the server answered to a friend request.
class FriendRequestResult
{
public:
    enum Value : quint8 { requested, accepted, alreadyFriends, alreadyRequested, notFound, self, limit };

    constexpr FriendRequestResult(Value value = notFound) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // The server's result word; an unknown word reads as notFound.
    [[nodiscard]] static FriendRequestResult fromServer(const QString &word);

private:
    Value m_value;
};

// The friend palette. A friend without a chosen colour gets one of these by id.
inline constexpr std::array<QRgb, 6> kFriendColors{0xFF4F7A9C, 0xFF6B8F71, 0xFF9C6FB0,
                                                   0xFF3F8F8F, 0xFFC0607A, 0xFFB58A2E};

// The default colour of a friend: stable for the id on every device.
[[nodiscard]] QColor friendColorFor(const QString &userId);

// The colour a friend is drawn in: the user's choice, else the default for the friend's id.
[[nodiscard]] QColor friendColorOf(const Friendship &relation);

// Dark brown on light fills, white on dark ones.
[[nodiscard]] QColor friendInk(const QColor &fill);

// "#RRGGBB" in upper case; alpha is dropped.
[[nodiscard]] QString hexOf(const QColor &color);

// An opaque colour from "RRGGBB" or "RGB", with or without one leading "#"; none for anything else.
[[nodiscard]] std::optional<QColor> parseHexColor(const QString &text);

// How long ago a request was made: "방금", "5분 전", "3시간 전", "어제", "4일 전". None without a time.
[[nodiscard]] std::optional<QString> friendRequestAgo(const std::optional<QDateTime> &createdAt, const QDateTime &now);

} // namespace velto
