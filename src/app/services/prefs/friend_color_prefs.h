#pragma once

#include "base/ordered_map.h"
#include "pref_key.h"

#include <QColor>
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Friend's user id to the colour the user chose for them, as 32-bit ARGB, in the order chosen.
using FriendColors = OrderedMap<QString, QRgb>;

// The colour the user chose for the id, else the one the id gives.
[[nodiscard]] QColor friendColorIn(const FriendColors &colors, const QString &userId);

// Where each user's colour choices for friends are kept between runs. Loads never fail (anything
// wrong gives no colours); edits change the stored map as it is when they are made
// (CollectionEdit) and ignore failures.
class FriendColorPrefs
{
public:
    virtual ~FriendColorPrefs() = default;

    [[nodiscard]] virtual QCoro::Task<FriendColors> load(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> edit(QString userId, CollectionEdit<FriendColors> edit) = 0;
};

// The choices in the preference store as the list "friend_colors_<uid>" of items
// "<friend id>=<ARGB as an unsigned decimal>".
class SharedFriendColorPrefs final : public FriendColorPrefs
{
public:
    [[nodiscard]] static PrefNumbersKey key(const QString &userId);

    [[nodiscard]] QCoro::Task<FriendColors> load(QString userId) override;
    [[nodiscard]] QCoro::Task<> edit(QString userId, CollectionEdit<FriendColors> edit) override;
};

} // namespace velto
