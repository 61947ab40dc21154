/*
 * Turns a FriendPickerSpec into a keyed list of widgets and turns taps and long presses into
 * signals. Each new spec goes through showSpec, which works out every friend's flags with
 * pickerFlagsOf and hands the whole list to KeyedList. Friends' handlers keep only an id and look
 * the rest up in m_spec when used, so m_spec must be replaced before the list is shown again.
 */
#include "friend_picker_row.h"

#include "picker_person.h"
#include "theme/theme_scope.h"
#include "widgets/gestures/long_press.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

#include <optional>
#include <utility>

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

} // namespace

// Pick mode comes first and hides both the overlay and the viewed friend. Otherwise `viewing` is
// independent of `on`, so a friend hidden from the overlay can still be the one viewed. With the
// overlay off every friend is plain: neither on nor faded.
PickerFlags pickerFlagsOf(const FriendPickerSpec &spec, const QString &friendId)
{
    if (spec.pickMode) {
        const bool picked = spec.pickedIds.contains(friendId);
        return {.on = picked, .viewing = false, .plain = false, .checked = picked};
    }
    // An empty viewedId equals no id, so no friend is marked while the user's own calendar is
    // shown.
    const bool viewing = spec.viewedId == friendId;
    if (spec.overlayOn)
        return {.on = spec.visibleIds.contains(friendId), .viewing = viewing, .plain = false, .checked = false};
    return {.on = false, .viewing = viewing, .plain = true, .checked = false};
}

FriendPickerRow::FriendPickerRow(const FriendPickerSpec &spec, QWidget *parent)
    : SidewaysStrip(parent), m_spec(spec), m_people(new KeyedList(Qt::Horizontal))
{
    setObjectName(u"friend-picker-list"_s);
    setFixedHeight(rowHeight);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(kLeading, 0, kTrailing, 0);
    row->setSpacing(0);
    row->addWidget(m_people);
    row->addStretch(1);
    // The strip's content is put in place once; later specs only change the items of m_people
    // inside it.
    replaceRow(content);
    showSpec();
}

void FriendPickerRow::setSpec(const FriendPickerSpec &spec)
{
    m_spec = spec;
    showSpec();
}

void FriendPickerRow::showSpec()
{
    QList<KeyedItem> people;
    // The user's own entry is on in every mode, and it counts as viewed exactly when no friend is.
    const PickerPersonLook me{.name = u"나"_s,
                              .color = velto(this).accent,
                              .on = true,
                              .viewing = !m_spec.viewedId.has_value(),
                              .plain = false,
                              .checked = false};
    people.append(KeyedItem(u"picker-me"_s, me, [this](const PickerPersonLook &look) {
        auto *person = new PickerPerson(look);
        person->setObjectName(u"picker-me"_s);
        connect(person, &QAbstractButton::clicked, this, &FriendPickerRow::viewMeRequested);
        return person;
    }));
    // The line only separates, so it goes when no friend follows. With its spaces it takes 8 + 1 +
    // 8 = 17 px.
    if (!m_spec.friends.isEmpty())
        people.append(KeyedItem(u"picker-line"_s, [] {
                          return new PickerLine;
                      }).placed({.spaceBefore = kLineGap, .spaceAfter = kLineGap}));
    for (const Friendship &relation : std::as_const(m_spec.friends)) {
        const PickerFlags flags = pickerFlagsOf(m_spec, relation.otherId);
        const PickerPersonLook look{.name = relation.nickname,
                                    .color = friendColorOf(relation),
                                    .on = flags.on,
                                    .viewing = flags.viewing,
                                    .plain = flags.plain,
                                    .checked = flags.checked};
        // The value beside the key holds what the widget is built from. menuEnabled belongs to it
        // because makeFriend attaches the long press only while building; without it a person who
        // looks the same would keep the old behaviour.
        people.append(KeyedItem(u"picker-"_s + relation.otherId, std::pair(look, m_spec.menuEnabled),
                                [this, id = relation.otherId](const std::pair<PickerPersonLook, bool> &shown) {
                                    return makeFriend(id, shown.first, shown.second);
                                }));
    }
    people.append(KeyedItem(u"picker-add"_s, [this] {
        auto *add = new PickerAddPerson;
        connect(add, &QAbstractButton::clicked, this, &FriendPickerRow::addRequested);
        return add;
    }));
    // While loading, an empty list does not yet mean that there are no friends, so the hint waits
    // and the row shows just the user and the add button.
    if (m_spec.friends.isEmpty() && !m_spec.loading) {
        people.append(KeyedItem(u"picker-empty-hint"_s, [] {
                          auto *hint = new TextView(u"친구를 추가하면 하루를 겹쳐 볼 수 있어요"_s, kHintLook);
                          hint->setObjectName(u"picker-empty-hint"_s);
                          hint->setWrapped(true);
                          hint->setFixedWidth(kHintWidth);
                          return hint;
                      }).placed({.spaceBefore = kHintGap}));
    }
    m_people->setItems(std::move(people));
}

QWidget *FriendPickerRow::makeFriend(const QString &id, const PickerPersonLook &look, bool menu)
{
    auto *person = new PickerPerson(look);
    person->setObjectName(u"picker-"_s + id);
    // The friendship reported is the one listed at the tap.
    const auto listed = [this, id]() -> std::optional<Friendship> {
        // A kept widget can outlive the friendship data it was built with, for only its look and
        // the menu flag are compared. Searching the current spec gives up-to-date data, and a
        // friend no longer listed gives none, so no signal is sent.
        for (const Friendship &relation : std::as_const(m_spec.friends)) {
            if (relation.otherId == id)
                return relation;
        }
        return std::nullopt;
    };
    connect(person, &QAbstractButton::clicked, this, [this, listed] {
        if (const std::optional<Friendship> relation = listed()) {
            // The mode is read at the tap, not when the widget is made: a friend hidden from the
            // overlay and one not picked in pick mode have the same four flags, all false, so the
            // same widget may serve both modes.
            if (m_spec.pickMode)
                Q_EMIT pickRequested(*relation);
            else
                Q_EMIT viewFriendRequested(*relation);
        }
    });
    if (menu) {
        connect(new LongPress(person), &LongPress::pressed, this, [this, listed] {
            if (const std::optional<Friendship> relation = listed())
                Q_EMIT menuRequested(*relation);
        });
    }
    return person;
}

} // namespace velto
