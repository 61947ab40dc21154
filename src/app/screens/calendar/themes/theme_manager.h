#pragma once

#include "models/event_theme.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <QCoro/QCoroTask>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class KeyedList;

// The list of colour themes with their colours: each opens in the theme edit dialog or is deleted
// after a question, its entries keeping their place without a theme; and a button for a new one.
class ThemeManager : public QWidget
{
    Q_OBJECT

public:
    explicit ThemeManager(state::Container &container, QWidget *parent = nullptr);

    ScreenAction edit(std::optional<EventTheme> theme);
    ScreenAction remove(EventTheme theme);

private:
    void showThemes(const QList<EventTheme> &themes);

    state::Container &m_container;
    KeyedList *m_rows;
};

// Opens the theme manager in a bottom sheet; ends when the sheet closes.
[[nodiscard]] QCoro::Task<> showThemeManager(const QWidget *context);

} // namespace velto
