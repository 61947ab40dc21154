#pragma once

#include "models/event_theme.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLineEdit;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class CategoryPill;
class DayDisc;
class DialogButton;
class KeyedGrid;
class TextView;
class ThemeSwatch;
class WheelSwatch;

// Makes a colour theme ("빛깔") or renames and recolours one: a preview beside an existing theme, a
// name of at most 12 characters that no other theme has, twelve colours and the colour wheel.
class ThemeEditDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxWidth = 372;
    // The room it keeps from the window's sides.
    static constexpr int sideInset = 16;

    ThemeEditDialog(state::Container &container, std::optional<EventTheme> theme, RouteResult<NoResult> result,
                    QWidget *parent = nullptr);

    [[nodiscard]] quint32 chosenColor() const { return m_color; }
    [[nodiscard]] const std::optional<quint32> &extraColor() const { return m_extra; }
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool isSaving() const { return m_saving.isSet(); }

    ScreenAction submit();
    ScreenAction pickOnWheel();
    void choose(quint32 color);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QList<EventTheme> otherThemes() const;
    [[nodiscard]] bool isDuplicate() const;
    void refresh();
    void rebuildSwatches();

    state::Container &m_container;
    std::optional<EventTheme> m_theme;
    RouteResult<NoResult> m_result;
    QList<EventTheme> m_themes;
    quint32 m_color;
    std::optional<quint32> m_extra;
    BusyFlag m_saving;

    QWidget *m_preview;
    CategoryPill *m_existing;
    CategoryPill *m_made;
    DayDisc *m_dot;
    DayDisc *m_dotCore;
    QLineEdit *m_name;
    TextView *m_count;
    QWidget *m_underline;
    TextView *m_duplicate;
    KeyedGrid *m_grid;
    std::vector<ThemeSwatch *> m_swatches;
    WheelSwatch *m_wheel;
    DialogButton *m_cancel;
    DialogButton *m_submit;
};

// Opens the dialog that makes a new colour theme, or renames and recolours `theme`; ends when it
// closes.
[[nodiscard]] QCoro::Task<> showThemeEditDialog(const QWidget *context, std::optional<EventTheme> theme = std::nullopt);

} // namespace velto
