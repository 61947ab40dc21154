/*
 * Holds the rules around friends: reading the server's answer to a request, comparing relations
 * with their stored form, giving each friend a colour, converting colours to and from hex text,
 * and wording a request's age. A friend without a chosen colour gets one computed from the user
 * id, so it stays the same without being saved.
 */
#include "friend.h"

#include "luminance.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::array<std::pair<const char16_t *, FriendRequestResult::Value>, 6> kServerWords{{
    {u"requested", FriendRequestResult::requested},
    {u"accepted", FriendRequestResult::accepted},
    {u"already_friends", FriendRequestResult::alreadyFriends},
    {u"already_requested", FriendRequestResult::alreadyRequested},
    {u"self", FriendRequestResult::self},
    {u"limit", FriendRequestResult::limit},
}};

constexpr QRgb kDarkInk = 0xFF2B241D;

// QString::toUInt would also take "0x", signs and spaces, so every digit is checked first.
bool isHexDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

FriendRequestResult FriendRequestResult::fromServer(const QString &word)
{
    const auto *match = std::find_if(kServerWords.begin(), kServerWords.end(),
                                     [&word](const auto &entry) { return word == QStringView(entry.first); });
    // A word that is not in the table reads as notFound.
    return match == kServerWords.end() ? notFound : match->second;
}

bool sameRelations(const QList<Friendship> &read, const QList<StoredFriendship> &stored)
{
    // The search below goes one way only; comparing sizes catches stored relations that were not
    // read. Order does not matter.
    if (read.size() != stored.size())
        return false;
    return std::ranges::all_of(read, [&stored](const Friendship &relation) {
        return stored.contains(
            StoredFriendship{.id = relation.id, .accepted = relation.state == FriendshipState::friend_});
    });
}

QColor friendColorFor(const QString &userId)
{
    // Unsigned so that the wrap at 32 bits is defined; only the low 31 bits are kept.
    quint32 hash = 0;
    for (const QChar unit : userId)
        hash = (hash * 31U + unit.unicode()) & 0x7FFFFFFFU;
    // The palette's size and order are part of the result: changing either gives existing friends
    // other colours.
    return QColor::fromRgba(kFriendColors.at(hash % kFriendColors.size()));
}

QColor friendColorOf(const Friendship &relation)
{
    return relation.color.value_or(friendColorFor(relation.otherId));
}

QColor friendInk(const QColor &fill)
{
    // Dark text on light fills, white on the rest; a luminance of exactly 0.6 still gets white.
    return relativeLuminance(fill) > 0.6 ? QColor::fromRgba(kDarkInk) : QColor(Qt::white);
}

QString hexOf(const QColor &color)
{
    // rgb() sets the top byte to opaque, so it is masked off to leave six digits. Padding keeps
    // leading zeros, as in "#00FF0A".
    return u"#%1"_s.arg(color.rgb() & 0xFFFFFFU, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<QColor> parseHexColor(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    // The short form doubles each digit: "f80" becomes "ff8800".
    if (digits.size() == 3) {
        QString doubled;
        for (const QChar digit : std::as_const(digits))
            doubled += QString(2, digit);
        digits = doubled;
    }
    // Runs after the doubling, so both forms pass the same check and toUInt below cannot fail.
    if (digits.size() != 6 || !isHexDigits(digits))
        return std::nullopt;
    return QColor::fromRgba(0xFF000000U | digits.toUInt(nullptr, 16));
}

std::optional<QString> friendRequestAgo(const std::optional<QDateTime> &createdAt, const QDateTime &now)
{
    if (!createdAt)
        return std::nullopt;
    const qint64 minutes = createdAt->msecsTo(now) / 60000;
    // A creation time ahead of now gives zero or negative minutes and also lands here.
    if (minutes < 1)
        return u"방금"_s;
    if (minutes < 60)
        return u"%1분 전"_s.arg(minutes);
    if (minutes < 24 * 60)
        return u"%1시간 전"_s.arg(minutes / 60);
    // From 24 hours on, dates are counted instead of hours: Monday 10:00 seen on Wednesday at
    // 09:00 is 47 hours but two days.
    const qint64 days = createdAt->date().daysTo(now.date());
    return days > 1 ? u"%1일 전"_s.arg(days) : u"어제"_s;
}

} // namespace velto
