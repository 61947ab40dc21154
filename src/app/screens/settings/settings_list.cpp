/*
 * Builds the hub's column once and afterwards changes two things in it: the account part, which
 * follows the signed-in user through a watcher, and the highlighted row. A click on a row does not
 * open anything here; it goes out as openRequested with the category's id, and whoever listens
 * decides how to show it and calls setSelected if a row is to stand out. The rows and the category
 * table are matched by position, so both have to keep the same order.
 */
#include "settings_list.h"

#include "account_card.h"
#include "category_row.h"
#include "providers/account/account_providers.h"
#include "server_card.h"
#include "settings_category.h"
#include "state/state.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &VeltoColors::inkSoft, 13, QFont::Bold};
constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kVersionLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

[[nodiscard]] TextView *heading(const QString &text)
{
    auto *view = new TextView(text, kHeadingLook);
    view->setContentsMargins(4, 0, 0, 0);
    return view;
}

// The anchors of the settings' tour on two of the rows.
[[nodiscard]] QWidget *anchored(const QString &id, CategoryRow *row)
{
    // Two ids get a wrapper around the row, the others come back as the bare row. The result is
    // what goes into the layout; the row inside stays the same object, so pointers to it keep
    // working.
    if (id == u"help"_s)
        return new TourAnchor(u"settings.help"_s, row);
    if (id == u"calendarBg"_s)
        return new TourAnchor(u"settings.calendarBg"_s, row);
    return row;
}

// What the account card shows of the user.
struct ShownAccount {
    QString id;
    QString email;

    // Compares the id and the email alone: two users that differ in some other field of AppUser
    // count as equal here.
    friend bool operator==(const ShownAccount &, const ShownAccount &) = default;
};

} // namespace

SettingsList::SettingsList(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_account(new KeyedList)
{
    m_account->setSpacing(8);

    auto *categories = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    categories->setObjectName(u"settings-list"_s);
    auto *rows = new QVBoxLayout(categories);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    for (const SettingsCategory &category : settingsCategories()) {
        // m_rows is still empty for the first category, so the flag is false for that row and true
        // for the ones after it. This relies on the push_back coming at the end of the loop.
        auto *row = new CategoryRow(category, !m_rows.empty());
        // The handler keeps its own copy of the id, so it does not depend on the loop variable.
        connect(row, &CategoryRow::openRequested, this, [this, id = category.id] { Q_EMIT openRequested(id); });
        rows->addWidget(anchored(category.id, row));
        // Keeps the row itself, not its anchor, in table order: setSelected takes row i for
        // category i.
        m_rows.push_back(row);
    }

    auto *note = new TextView(u"알림과 공개 범위는 이후 단계에서 여기에 들어와요."_s, kNoteLook);
    note->setWrapped(true);
    auto *version = new TextView(u"벨토 · 출시 전 버전 2"_s, kVersionLook);
    version->setObjectName(u"app-version"_s);
    version->setAlignment(Qt::AlignCenter);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(8);
    column->addWidget(m_account);
    column->addWidget(new TourAnchor(u"settings.list"_s, categories));
    column->addSpacing(12);
    column->addWidget(heading(u"서버 연결"_s));
    column->addWidget(new ServerCard(container));
    column->addSpacing(4);
    column->addWidget(note);
    column->addSpacing(12);
    column->addWidget(version);
    column->addStretch(1);

    // Without a known user, as before the first answer, the fallback is none and the account part
    // stays hidden like for someone signed out.
    container.watcher(this)->watch(authUserProvider, [this](const state::AsyncValue<std::optional<AppUser>> &user) {
        showAccount(user.latestOr(std::nullopt));
    });
}

void SettingsList::showAccount(const std::optional<AppUser> &user)
{
    // Hidden, the empty list takes no room between the column's parts either.
    m_account->setVisible(user.has_value());
    if (!user) {
        m_account->setItems({});
        return;
    }
    // The heading is a constant item, while the account item carries this value beside its key, so
    // the list can tell one account from another under the same key "account".
    const ShownAccount shown{user->id, user->email};
    m_account->setItems({
        KeyedItem(u"account-heading"_s, []() -> QWidget * { return heading(u"내 계정"_s); }),
        KeyedItem(u"account"_s, shown,
                  [this, user = *user](const ShownAccount &) -> QWidget * {
                      // The lambda holds a copy of the whole user, as `user` is a reference that
                      // need not outlive this call, and the card needs more than the two fields in
                      // ShownAccount.
                      return new TourAnchor(u"settings.account"_s, new AccountCard(m_container, user));
                  })
            .placed({.spaceAfter = 12}),
    });
}

void SettingsList::setSelected(const std::optional<QString> &id)
{
    const std::vector<SettingsCategory> &categories = settingsCategories();
    // An optional without a value equals no string, so none clears every row. With "ai", the third
    // entry, row 2 is selected and the others are cleared.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setSelected(id == categories[i].id);
}

} // namespace velto
