/*
 * Lets the user pick several friends and answers with them and an optional room name. The picks
 * live in m_picks: a tap on a row or a chip, the button for all, or a new friend list goes there
 * first and then calls refresh(), which redraws the header, chips, name box, hint and rows from
 * that one state. Search text goes straight to showRows(), as it changes no pick. The sheet ends
 * through m_result, closed with an answer by act() or dismissed by the header's cancel.
 */
#include "group_pick_sheet.h"

#include "group_name_box.h"
#include "models/message_text.h"
#include "picked_chips.h"
#include "providers/friends/friend_overlay_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/state_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/motion/height_glide.h"
#include "widgets/panel.h"
#include "widgets/people/dashed_box.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/search_field.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/header_over_scroll.h"
#include "widgets/sheets/pill_sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr double kHeightShare = 0.9;
constexpr std::chrono::milliseconds kPickedGlide{180};

constexpr TextLook kMutedLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};
constexpr TextLook kCountLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};

// What a friend's row shows, but whether the friend is picked.
struct RowInputs {
    QString userId;
    QString name;
    QColor color;

    // Toggling a friend leaves the inputs equal; showRows() then sets the picked state on the row
    // itself.
    friend bool operator==(const RowInputs &, const RowInputs &) = default;
};

[[nodiscard]] QWidget *emptyPicks()
{
    auto *inside = new QWidget;
    auto *line = new QHBoxLayout(inside);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(new IconView(Icon::add, 18, &VeltoColors::inkMuted));
    line->addWidget(new TextView(u"아래에서 함께할 친구를 골라요"_s, kMutedLook));
    auto *box = new DashedBox(inside);
    box->setObjectName(u"group-picked-empty"_s);
    return box;
}

[[nodiscard]] QWidget *noMatch()
{
    auto *text = new TextView(u"찾는 이름이 없어요"_s, kMutedLook);
    text->setObjectName(u"group-pick-no-match"_s);
    text->setAlignment(Qt::AlignCenter);
    text->setContentsMargins(0, 20, 0, 20);
    return text;
}

} // namespace

// Members are initialised in declaration order, so m_sheet is filled before m_picks, the header
// and the hint read it. They must not read `sheet`, which has been moved from by then.
GroupPickView::GroupPickView(state::Container &container, GroupPickSheet sheet, RouteResult<GroupPickResult> result,
                             QWidget *parent)
    : QWidget(parent), m_sheet(std::move(sheet)), m_result(std::move(result)),
      m_picks(m_sheet.minPick, m_sheet.maxPick),
      m_header(new PillSheetHeader(m_sheet.title, m_sheet.actionLabel,
                                   {.actionKey = u"group-pick-confirm"_s, .countKey = u"group-pick-count"_s})),
      m_placeholder(emptyPicks()), m_chips(new PickedChips([this](const QString &id) { toggle(id); })),
      m_friendCount(new TextView({}, kCountLook)), m_toggleAll(new TextButton({}, &VeltoColors::accent)),
      m_search(new SearchField(u"이름으로 찾기"_s)),
      m_card(new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.06)})), m_rows(new KeyedList),
      m_noCandidates(new TextView(u"초대할 수 있는 친구가 없어요."_s, kMutedLook)),
      m_hint(new TextView(u"친구를 %1명 이상 골라 주세요"_s.arg(m_sheet.minPick), kMutedLook))
{
    setObjectName(u"group-pick-sheet"_s);
    connect(m_header, &PillSheetHeader::cancelled, this, [this] { m_result.dismiss(); });
    connect(m_header, &PillSheetHeader::actionTriggered, this, [this] { act(); });

    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 4, kSide, kSide);
    column->setSpacing(0);

    auto *picked = new QWidget;
    auto *pickedBox = new QVBoxLayout(picked);
    pickedBox->setContentsMargins(0, 0, 0, 0);
    pickedBox->setSpacing(0);
    pickedBox->addWidget(m_placeholder);
    pickedBox->addWidget(m_chips);
    // The placeholder and the chips take turns inside one wrapped widget, so the glide covers the
    // switch between them as well as a change in the chips' height.
    column->addWidget(new HeightGlide(picked, kPickedGlide));
    column->addSpacing(10);

    // Without askName m_name stays null, which refresh() and act() check for.
    if (m_sheet.askName) {
        m_name = new GroupNameBox;
        connect(m_name, &GroupNameBox::edited, this, [this] { refresh(); });
        column->addWidget(m_name);
        column->addSpacing(18);
    }

    m_friendCount->setObjectName(u"group-friend-count"_s);
    m_toggleAll->setObjectName(u"group-toggle-all"_s);
    connect(m_toggleAll, &QAbstractButton::clicked, this, [this] { toggleAll(); });
    auto *countRow = new QHBoxLayout;
    countRow->setContentsMargins(4, 0, 0, 0);
    countRow->addWidget(m_friendCount, 1);
    countRow->addWidget(m_toggleAll);
    column->addLayout(countRow);
    column->addSpacing(6);

    m_search->lineEdit()->setObjectName(u"group-search"_s);
    connect(m_search, &SearchField::textChanged, this, [this] { showRows(); });
    column->addWidget(m_search);
    column->addSpacing(10);

    auto *cardBox = new QVBoxLayout(m_card);
    cardBox->setContentsMargins(0, 4, 0, 4);
    cardBox->addWidget(m_rows);
    column->addWidget(m_card);
    m_noCandidates->setObjectName(u"group-pick-empty"_s);
    m_noCandidates->setAlignment(Qt::AlignCenter);
    m_noCandidates->setWrapped(true);
    m_noCandidates->setContentsMargins(0, 24, 0, 24);
    column->addWidget(m_noCandidates);
    m_hint->setObjectName(u"group-pick-hint"_s);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWrapped(true);
    m_hint->setContentsMargins(0, 14, 0, 0);
    column->addWidget(m_hint);

    layOutHeaderOverScroll(this, m_header, scroll, kSide);

    container.watcher(this)->watch(overlayFriendsProvider,
                                   [this](const QList<Friendship> &friends) { setFriends(friends); });
}

// Drops the excluded ids before the picks see the list, so they count neither in the total nor
// towards the search threshold: 12 friends with 2 of them excluded leave 10, and the search field
// stays hidden.
void GroupPickView::setFriends(const QList<Friendship> &friends)
{
    QList<Friendship> candidates;
    for (const Friendship &relation : friends) {
        if (!m_sheet.excluded.contains(relation.otherId))
            candidates.append(relation);
    }
    m_picks.setCandidates(std::move(candidates));
    // Set before refresh(), because showRows() decides from the field's visibility whether to
    // filter.
    m_search->setVisible(m_picks.candidates().size() >= searchFrom);
    refresh();
}

void GroupPickView::toggle(const QString &userId)
{
    m_picks.toggle(userId);
    refresh();
}

void GroupPickView::toggleAll()
{
    m_picks.toggleAll();
    refresh();
}

void GroupPickView::act()
{
    // Checked here as well as on the button, so a trigger that arrives with too few picks does not
    // close the sheet.
    if (!m_picks.isEnough())
        return;
    std::optional<QString> name;
    if (m_name != nullptr) {
        // Trimmed before the blank test: a name of spaces becomes none, and spaces around a real
        // name are dropped.
        const QString trimmed = m_name->field()->text().trimmed();
        if (!isBlankText(trimmed))
            name = trimmed;
    }
    m_result.close({.friends = m_picks.pickedFriends(), .name = name});
}

void GroupPickView::refresh()
{
    const QStringList &picked = m_picks.picked();
    m_header->setCount(static_cast<int>(picked.size()));
    m_header->setActionEnabled(m_picks.isEnough());

    // The lists are filled in step, in pick order, so an index means the same person in names and
    // colors, as setPicked() needs.
    QList<ChipPerson> people;
    QStringList names;
    QList<QColor> colors;
    for (const QString &id : picked) {
        const Friendship relation = m_picks.known(id);
        people.append({.userId = id, .nickname = relation.nickname, .color = friendColorOf(relation)});
        names.append(relation.nickname);
        colors.append(friendColorOf(relation));
    }
    m_chips->setPeople(people);
    m_placeholder->setVisible(picked.isEmpty());
    m_chips->setVisible(!picked.isEmpty());
    if (m_name != nullptr)
        m_name->setPicked(names, colors);

    const qsizetype candidates = m_picks.candidates().size();
    m_friendCount->setText(u"친구 %1명"_s.arg(candidates));
    m_toggleAll->setVisible(candidates > 0);
    // A single pick is enough to turn the label from selecting to clearing.
    m_toggleAll->setText(picked.isEmpty() ? u"모두 선택"_s : u"모두 해제"_s);
    m_toggleAll->updateGeometry();
    m_card->setVisible(candidates > 0);
    m_noCandidates->setVisible(candidates == 0);
    // With minPick 1 the hint stays hidden even while nobody is picked; with minPick 2 it shows at
    // a count of 0 or 1 and goes at 2.
    m_hint->setVisible(m_sheet.minPick > 1 && m_picks.counted() < m_sheet.minPick);
    showRows();
}

// Matches the query as a case-sensitive part of the nickname and puts lines between the rows:
// three matches give five items, row, line, row, line, row.
void GroupPickView::showRows()
{
    // isVisibleTo(this) tells whether the field itself is hidden, even before the sheet is on
    // screen. Text left in a hidden field is ignored, since the user could not see or clear it;
    // the empty query then matches every nickname.
    const QString query = m_search->isVisibleTo(this) ? m_search->text().trimmed() : QString();
    QList<KeyedItem> rows;
    QStringList shown;
    for (const Friendship &relation : m_picks.candidates()) {
        if (!relation.nickname.contains(query))
            continue;
        // The line goes before a row, not after it, so none trails the last one. Its key comes
        // from the friend below it, which keeps keys distinct between lines.
        if (!rows.isEmpty())
            rows.append(KeyedItem(u"line-"_s + relation.otherId, [] { return new FriendListDivider; }));
        const RowInputs inputs{.userId = relation.otherId, .name = relation.nickname, .color = friendColorOf(relation)};
        rows.append(KeyedItem(u"row-"_s + relation.otherId, inputs, [this](const RowInputs &row) {
            auto *pick = new FriendPickRow({.name = row.name,
                                            .color = row.color,
                                            .selected = m_picks.isPicked(row.userId),
                                            .avatarSize = 34,
                                            .emphasiseWhenSelected = true,
                                            .key = u"group-pick-"_s + row.userId});
            // The id is captured by value, as `row` is a reference that need not outlive this
            // call.
            connect(pick, &QAbstractButton::clicked, this, [this, id = row.userId] { toggle(id); });
            return pick;
        }));
        // Holds just the friends that got a row: the loop at the end looks up a widget under the
        // row key of each id and casts it to FriendPickRow.
        shown.append(relation.otherId);
    }
    // Gives the card something to show when the search matches nobody. Without candidates the item
    // is added too, but refresh() hides the card then.
    if (shown.isEmpty())
        rows.append(KeyedItem(u"no-match"_s, &noMatch));
    m_rows->setItems(std::move(rows));
    // Whether a friend is picked is shown in place, so the row tapped keeps the pointer and the keyboard.
    for (const QString &id : std::as_const(shown))
        static_cast<FriendPickRow *>(m_rows->widget(u"row-"_s + id))->setSelected(m_picks.isPicked(id));
}

QCoro::Task<std::optional<GroupPickResult>> showGroupPickSheet(const QWidget *context, GroupPickSheet sheet)
{
    state::Container *container = &stateOf(context);
    return showHandleDragSheet<GroupPickResult>(
        context,
        [container, sheet = std::move(sheet)](RouteResult<GroupPickResult> result) {
            // `sheet` is const inside this lambda, so the view gets a copy and the captured one
            // stays intact.
            return new HandleDragSheet(new GroupPickView(*container, sheet, std::move(result)));
        },
        kHeightShare);
}

} // namespace velto
