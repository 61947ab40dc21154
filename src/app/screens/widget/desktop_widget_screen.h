#pragma once

#include "providers/widget/desktop_widget_inputs.h"

#include <QDate>
#include <QRectF>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace velto {

namespace state {
class Container;
} // namespace state

class IconButton;
class KeyedList;
class ScrollPane;
class StadiumButton;
class TextView;
class WidgetCard;
class WidgetDragArea;
class WidgetMonthGrid;
class WidgetOpacityBar;
class WidgetSignedOut;

// The desktop widget's card: the month of the chosen day as small day cells, that day's memo,
// birthdays and events below, and controls to turn months, go to today, tick entries done, pin the
// card (clicks then pass through it, except on the pin), change its opacity and open the program.
// It stands in the program's home view (`side` false) or in the side view beside it.
class DesktopWidgetScreen : public QWidget
{
    Q_OBJECT

public:
    DesktopWidgetScreen(state::Container &container, bool side, QWidget *parent = nullptr);

    [[nodiscard]] const QDate &month() const { return m_month; }
    [[nodiscard]] const QDate &selected() const { return m_selected; }

protected:
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QWidget *buildMain();
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildBody();
    void showSignedOut(bool signedOut);
    void refresh();
    void showDay();
    void turnMonth(int months);
    void goToday();
    void select(const QDate &day);
    void openApp(std::optional<QDate> day = std::nullopt);
    void closeWidget();
    void togglePin();
    void startDrag();
    void syncPassThrough();
    void syncGlass();
    [[nodiscard]] bool passThrough() const;

    state::Container &m_container;
    const bool m_side;
    DesktopWidgetInputs m_inputs;
    QDate m_selected;
    QDate m_month;
    bool m_opacityBarOpen = false;
    bool m_sliding = false;
    std::optional<bool> m_lastPassThrough;
    std::optional<QRectF> m_lastReceiveRect;
    std::optional<double> m_lastGlass;

    WidgetCard *m_card = nullptr;
    QVBoxLayout *m_content = nullptr;
    // One of the two stands in the card at a time, so that their keys stay unique.
    QWidget *m_main = nullptr;
    WidgetSignedOut *m_signedOut = nullptr;
    // The controls of m_main, while it exists.
    struct Parts {
        IconButton *pin = nullptr;
        WidgetDragArea *drag = nullptr;
        QList<QWidget *> headerControls;
        QWidget *body = nullptr;
        WidgetMonthGrid *grid = nullptr;
        TextView *dayTitle = nullptr;
        TextView *dayCount = nullptr;
        IconButton *opacityToggle = nullptr;
        WidgetOpacityBar *opacityBar = nullptr;
        ScrollPane *scroll = nullptr;
        KeyedList *lines = nullptr;
        TextView *empty = nullptr;
    } m_parts;
};

} // namespace velto
