#pragma once

#include <QWidget>

#include <any>
#include <vector>

namespace velto {

struct FocusBefore;
class Route;

// A stack of routes shown in one area: the first page at the bottom, pages, sheets and dialogs
// pushed over it. A page hides what lies under it; a sheet or dialog lets it show through its scrim
// and keeps the keyboard inside itself. The first page never goes, so a navigator is never empty.
//
// The program has one navigator around everything a window shows (sheets and dialogs open there,
// over the whole window) and one more around each tab of the home shell (pages pushed from a tab
// stay inside it). Screens open routes through the typed helpers (open_route.h), not push().
// Escape, Alt+Left and the pointer's back button go back from every route but the first, as a
// page's back arrow does (back_keys.h).
class Navigator : public QWidget
{
    Q_OBJECT

public:
    explicit Navigator(QWidget *firstPage, QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator the widget is shown in (the nearest around it), or none.
    [[nodiscard]] static Navigator *of(const QWidget *widget);
    // The outermost navigator around the widget, or none.
    [[nodiscard]] static Navigator *rootOf(const QWidget *widget);
    // Whether nothing covers the widget: its route is in front in its navigator and in every
    // navigator around that one. A widget outside any navigator counts as in front.
    [[nodiscard]] static bool isInFront(const QWidget *widget);

    [[nodiscard]] int depth() const { return static_cast<int>(m_routes.size()); }
    [[nodiscard]] Route *top() const { return m_routes.back(); }
    [[nodiscard]] QWidget *firstPage() const;
    [[nodiscard]] bool canPop() const { return m_routes.size() > 1; }
    [[nodiscard]] Route *routeShowing(const QWidget *view) const;

    // Puts the route in front; the navigator owns it from now on.
    void push(Route *route);
    // Ends the route with `value` (none when empty) and takes it off, wherever it stands.
    void close(Route *route, std::any value);
    // Takes the route off without a value when its guard lets it: false for the first page and
    // for a route whose guard refuses.
    bool dismiss(Route *route);
    // Goes back: dismisses the route in front.
    bool maybePop();
    // Puts `next` where `route` stands; `route` ends without a value.
    void replace(Route *route, Route *next);

    // Gives the keyboard back to where it was when something over this navigator's routes took it:
    // to that widget while it is still shown, enabled and in front, else where the route in front
    // opens with it.
    void giveFocusBack(const FocusBefore &before);
    // Puts the keyboard where the route in front opens with it, inside the navigator shown in that
    // route when it holds one (the home shell's tab), never on whatever control Tab would reach first.
    void focusFront();

Q_SIGNALS:
    // After every push, close and replacement.
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void adopt(Route *route);
    // Takes the focus off a route a page now covers, before it is hidden.
    void letGoOfCoveredFocus();
    // Shows the routes down to the first opaque one from the front and hides those under it.
    void showUncovered();

    std::vector<Route *> m_routes;
};

} // namespace velto
