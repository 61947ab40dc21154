/*
 * Lists the stored themes and lets the user add, edit or delete them. The rows come from
 * themesProvider: its watcher hands each new list to showThemes(), and the actions never change
 * the rows themselves. Adding and editing go through the theme edit dialog, while deleting asks
 * first and then calls the repository. showThemeManager() wraps it all in a drag sheet.
 */
#include "theme_manager.h"

#include "providers/data/data_providers.h"
#include "state/state.h"
#include "theme_edit_dialog.h"
#include "theme_row.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/frame/state_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

ThemeManager::ThemeManager(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_rows(new KeyedList(Qt::Vertical, this))
{
    setObjectName(u"theme-manager"_s);
    auto *title = new TextView(u"이 하루의 빛깔 관리"_s, {&AppTextTheme::titleLarge, &AppColorScheme::onSurface});
    auto *lead = new TextView(u"이름과 색을 직접 정해서 일정을 구분해 보세요."_s,
                              {&AppTextTheme::bodySmall, {&AppColorScheme::onSurface, 0.65}});
    lead->setWrapped(true);
    auto *add = new FilledButton(Icon::add, u"새 빛깔 추가"_s);
    add->setObjectName(u"theme-add"_s);
    // No theme means a new one; the rows call the same edit() with theirs.
    connect(add, &QAbstractButton::clicked, this, [this] { edit(std::nullopt); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 4, 20, 20);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(4);
    column->addWidget(lead);
    column->addSpacing(12);
    column->addWidget(m_rows);
    column->addSpacing(8);
    column->addWidget(add);
    // The watcher is tied to this widget. A state without a value, such as a first load, counts as
    // an empty list and shows the note that there are no themes.
    m_container.watcher(this)->watch(themesProvider, [this](const state::AsyncValue<QList<EventTheme>> &themes) {
        showThemes(themes.latestOr({}));
    });
}

// Describes the full list again on each change and leaves it to the keyed list to bring its rows
// in line.
void ThemeManager::showThemes(const QList<EventTheme> &themes)
{
    QList<KeyedItem> rows;
    if (themes.isEmpty()) {
        // The note is an item of the list with a fixed key of its own, so it goes when the first
        // theme arrives.
        rows.append(KeyedItem(u"none"_s, [] {
            auto *none = new TextView(u"아직 빛깔이 없어요"_s, {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface});
            none->setObjectName(u"theme-none"_s);
            none->setAlignment(Qt::AlignCenter);
            none->setContentsMargins(0, 24, 0, 24);
            // The 48 is the 24 above and the 24 below the text.
            none->setFixedHeight(none->sizeHint().height() + 48);
            return none;
        }));
    }
    for (const EventTheme &theme : themes) {
        // The id is the key, so a renamed theme keeps its place as the same item, while the theme
        // passed as the value carries the new name and colour.
        rows.append(KeyedItem(theme.id, theme, [this](const EventTheme &shown) {
            // Made inside the list, so that it takes the look in force from the start.
            auto *row = new ThemeRow(shown, m_rows);
            // The theme is captured by value, so the row's requests don't depend on the list that
            // was passed in.
            connect(row, &ThemeRow::editRequested, this, [this, shown] { edit(shown); });
            connect(row, &ThemeRow::deleteRequested, this, [this, shown] { remove(shown); });
            return row;
        }));
    }
    m_rows->setItems(std::move(rows));
}

// Waits for the dialog to close but takes no result from it; a saved change comes back through the
// watcher.
ScreenAction ThemeManager::edit(std::optional<EventTheme> theme)
{
    co_await showThemeEditDialog(this, std::move(theme));
}

// The theme is taken by value so that its id is still there after the question, even if the row
// that asked has gone meanwhile.
ScreenAction ThemeManager::remove(EventTheme theme)
{
    // Built before the await: GCC 12 destroys temporaries of an awaited expression twice.
    DeletionQuestion question{.title = u"\""_s + theme.name + u"\" 빛깔을 삭제할까요?"_s,
                              .text = u"이 빛깔의 일정은 지워지지 않고, 빛깔 없음으로 바뀌어요."_s,
                              .action = u"삭제"_s,
                              .actionKey = u"theme-delete-confirm"_s,
                              .dialogKey = u"theme-delete-dialog"_s};
    const bool confirmed = co_await confirmDeletion(this, std::move(question));
    // Without a yes the repository isn't touched.
    if (!confirmed)
        co_return;
    // A failure reaches the message bar through the action.
    co_await m_container.read(themeRepositoryProvider)->delete_(theme.id);
}

QCoro::Task<> showThemeManager(const QWidget *context)
{
    // The container is looked up before the sheet is built and captured as a pointer, so the
    // builder doesn't need the context.
    state::Container *container = &stateOf(context);
    co_await showHandleDragSheet<NoResult>(context,
                                           [container] { return new HandleDragSheet(new ThemeManager(*container)); });
}

} // namespace velto
