#include "friend_picker_row.h"

#include "picker_person.h"
#include "theme/theme_scope.h"
#include "widgets/gestures/long_press.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kLeading = 16;
constexpr int kTrailing = 8;
constexpr int kHintWidth = 130;
constexpr int kHintGap = 10;
constexpr QSize kLine{1, 38};
constexpr int kLineGap = 8;

constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The vertical line between "나" and the friends.
class PickerLine final : public QWidget
{
public:
    PickerLine() { setFixedSize(kLine); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), velto(this).outline); }
};

[[nodiscard]] bool sameFriends(const QList<Friendship> &a, const QList<Friendship> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Friendship &x, const Friendship &y) {
        return x.otherId == y.otherId && x.nickname == y.nickname && friendColorOf(x) == friendColorOf(y);
    });
}

// Whether the row would look and act the same; a rebuild would lose the row's scroll position.
[[nodiscard]] bool sameSpec(const FriendPickerSpec &a, const FriendPickerSpec &b)
{
    return sameFriends(a.friends, b.friends) && a.visibleIds.values() == b.visibleIds.values() &&
           a.viewedId == b.viewedId && a.overlayOn == b.overlayOn && a.menuEnabled == b.menuEnabled &&
           a.pickMode == b.pickMode && a.pickedIds.values() == b.pickedIds.values() && a.loading == b.loading;
}

} // namespace

PickerFlags pickerFlagsOf(const FriendPickerSpec &spec, const QString &friendId)
{
    if (spec.pickMode) {
        const bool picked = spec.pickedIds.contains(friendId);
        return {.on = picked, .viewing = false, .plain = false, .checked = picked};
    }
    const bool viewing = spec.viewedId == friendId;
    if (spec.overlayOn)
        return {.on = spec.visibleIds.contains(friendId), .viewing = viewing, .plain = false, .checked = false};
    return {.on = false, .viewing = viewing, .plain = true, .checked = false};
}

FriendPickerRow::FriendPickerRow(const FriendPickerSpec &spec, QWidget *parent) : SidewaysStrip(parent), m_spec(spec)
{
    setObjectName(u"friend-picker-list"_s);
    setFixedHeight(rowHeight);
    rebuild();
}

void FriendPickerRow::setSpec(const FriendPickerSpec &spec)
{
    if (sameSpec(spec, m_spec))
        return;
    m_spec = spec;
    rebuild();
}

void FriendPickerRow::rebuild()
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(kLeading, 0, kTrailing, 0);
    row->setSpacing(0);

    auto *me = new PickerPerson({.name = u"나"_s,
                                 .color = velto(this).accent,
                                 .on = true,
                                 .viewing = !m_spec.viewedId.has_value(),
                                 .plain = false,
                                 .checked = false});
    me->setObjectName(u"picker-me"_s);
    connect(me, &QAbstractButton::clicked, this, &FriendPickerRow::viewMeRequested);
    row->addWidget(me);
    if (!m_spec.friends.isEmpty()) {
        row->addSpacing(kLineGap);
        row->addWidget(new PickerLine);
        row->addSpacing(kLineGap);
    }
    for (const Friendship &relation : std::as_const(m_spec.friends)) {
        const PickerFlags flags = pickerFlagsOf(m_spec, relation.otherId);
        auto *person = new PickerPerson({.name = relation.nickname,
                                         .color = friendColorOf(relation),
                                         .on = flags.on,
                                         .viewing = flags.viewing,
                                         .plain = flags.plain,
                                         .checked = flags.checked});
        person->setObjectName(u"picker-"_s + relation.otherId);
        connect(person, &QAbstractButton::clicked, this, [this, relation] {
            if (m_spec.pickMode)
                Q_EMIT pickRequested(relation);
            else
                Q_EMIT viewFriendRequested(relation);
        });
        if (m_spec.menuEnabled) {
            connect(new LongPress(person), &LongPress::pressed, this,
                    [this, relation] { Q_EMIT menuRequested(relation); });
        }
        row->addWidget(person);
    }
    auto *add = new PickerAddPerson;
    connect(add, &QAbstractButton::clicked, this, &FriendPickerRow::addRequested);
    row->addWidget(add);
    if (m_spec.friends.isEmpty() && !m_spec.loading) {
        auto *hint = new TextView(u"친구를 추가하면 하루를 겹쳐 볼 수 있어요"_s, kHintLook);
        hint->setObjectName(u"picker-empty-hint"_s);
        hint->setWrapped(true);
        hint->setFixedWidth(kHintWidth);
        row->addSpacing(kHintGap);
        row->addWidget(hint);
    }
    row->addStretch(1);
    replaceRow(content);
}

} // namespace velto
