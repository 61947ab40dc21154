#pragma once

#include "models/friend.h"
#include "widgets/frame/route_result.h"

#include <QColor>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;

namespace velto {

namespace state {
class Container;
} // namespace state

class FriendAvatar;
class StadiumButton;
class TextView;
class WrapRow;

// What the user chose to do with a friend; the friends tab carries it out.
enum class FriendSheetAction { message, remove, block };

// Who the friend is, the colour the friend is drawn in (six swatches, or a hex code) and the three
// actions. The sheet changes the colour itself, at once; an action closes it with its value.
class FriendSheet : public QWidget
{
    Q_OBJECT

public:
    FriendSheet(state::Container &container, Friendship relation, RouteResult<FriendSheetAction> result,
                QWidget *parent = nullptr);

    // The stored choice, else the relation's colour, else the friend's default colour.
    [[nodiscard]] QColor currentColor() const { return m_current; }

private:
    void setCurrent(const QColor &color);
    void filterHex(const QString &typed);
    void showHex();
    void applyHex();
    [[nodiscard]] std::optional<QColor> typedColor() const;

    state::Container &m_container;
    Friendship m_friend;
    QColor m_current;
    FriendAvatar *m_avatar;
    WrapRow *m_swatches;
    QWidget *m_preview;
    QLineEdit *m_hex;
    TextView *m_hexError;
    StadiumButton *m_apply;
};

// Opens the friend sheet; the chosen action, or none when it was closed without one.
[[nodiscard]] QCoro::Task<std::optional<FriendSheetAction>>
showFriendSheet(const QWidget *context, state::Container &container, const Friendship &relation);

} // namespace velto
