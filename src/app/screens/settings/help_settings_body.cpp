/*
 * Shows a switch for the automatic tours and, for each tab, a row that replays its tour. The
 * switch writes tourAutoProvider and is set from it again, so a change made elsewhere shows here
 * too. A click on a row runs replay, which marks the tour, closes the pages above the first and
 * then starts it.
 */
#include "help_settings_body.h"

#include "base/task_launcher.h"
#include "models/nav_tab.h"
#include "providers/shell/shell_providers.h"
#include "providers/shell/tour_providers.h"
#include "settings_cards.h"
#include "state/state.h"
#include "widgets/divider_line.h"
#include "widgets/frame/navigator.h"
#include "widgets/panel.h"
#include "widgets/rows/link_row.h"
#include "widgets/rows/switch_row.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] DividerLine *divider()
{
    return new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false});
}

} // namespace

HelpSettingsBody::HelpSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_auto(new SwitchRow(u"탭마다 사용법 안내 보기"_s,
                           u"각 탭에 처음 들어갈 때 버튼을 하나씩 짚어서 쓰는 법을 알려 줘요."_s))
{
    setObjectName(u"help-settings"_s);
    m_auto->setObjectName(u"tour-auto-switch"_s);
    QVBoxLayout *cardColumn = nullptr;
    Panel *card = rowsCard(cardColumn);
    cardColumn->addWidget(m_auto);
    for (const NavTab tab : NavTab::values()) {
        // The tab's name serves twice: in the row's object name and as the key that replay turns
        // back into a tab with NavTab::byName.
        const QString key = NavTab(tab).name();
        auto *row = new LinkRow(u"tour-replay-"_s + key, NavTab(tab).label() + u" 사용법 다시 보기"_s);
        connect(row, &QAbstractButton::clicked, this, [this, key] { replay(key); });
        auto *line = divider();
        cardColumn->addWidget(line);
        cardColumn->addWidget(row);
        m_replays.push_back({tab, line, row});
    }
    standCardWithNote(
        this, card,
        u"안내 도중에 \"건너뛰기\"를 누르면 그 탭의 안내는 다시 뜨지 않아요. 여기에서 언제든 다시 볼 수 있어요."_s);

    connect(m_auto, &SwitchRow::switched, this,
            [this](bool wanted) { m_container.notifier(tourAutoProvider).set(wanted); });
    container.watcher(this)->watch(tourAutoProvider, [this](bool on) { m_auto->setOn(on); });
    // Only tours that can run are offered: a tab showing its notice has nothing to point at.
    container.watcher(this)->watch(touredTabsProvider, [this](const QList<NavTab> &toured) {
        for (const Replay &replay : m_replays) {
            const bool offered = toured.contains(replay.tab);
            // Line and row are hidden together, or a lone line would be left in the card.
            replay.divider->setVisible(offered);
            replay.row->setVisible(offered);
        }
    });
}

// The key is taken by value, so the coroutine keeps its own copy while it waits. A key that names
// no tab ends it with nothing done.
ScreenAction HelpSettingsBody::replay(QString screenKey)
{
    const std::optional<NavTab> tab = NavTab::byName(screenKey);
    if (!tab)
        co_return;
    QCoro::Task<> marking = m_container.notifier(tourControllerProvider).replay(screenKey);
    co_await std::move(marking);
    // Taken out of the member before the pops, which may take this page away; from there on only
    // locals are used.
    state::Container &container = m_container;
    // A settings page pushed in a narrow window goes with this page, so the tour shows over the
    // list or the tab.
    Navigator *navigator = Navigator::of(this);
    // Ends when no page is left to pop or when one refuses, which would otherwise keep the loop
    // turning.
    while (navigator->canPop() && navigator->maybePop()) {
    }
    launchTask(startReplayedTour(container, *tab));
}

} // namespace velto
