#pragma once

#include "keyed_items.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <optional>

class QAbstractScrollArea;

namespace velto {

// A long column of keyed items inside a scroll area that makes widgets only for the items in or
// near the view; the others stand in by the height their widget last had, or an estimate. Items
// keep their widgets from one list to the next as in a `KeyedList` while they are made. The row at
// the top of the view stays where it is when rows above it are added or change height, and while
// the view shows the end of the list it follows the end as rows come (a history read from its end);
// or the view keeps its scroll value, as a plain list does. Tab and Shift+Tab go through the rows in
// the list's order, making a row not yet made when they reach it. A widget inside a row can be held
// where it stands in the view while the rows change (the one under the pointer, say).
class LazyKeyedList : public QWidget
{
    Q_OBJECT

public:
    enum class Keeping { rowInView, scrollValue };

    // `scroll` shows the list, itself or inside its content.
    explicit LazyKeyedList(QAbstractScrollArea *scroll, Keeping keeping = Keeping::rowInView,
                           QWidget *parent = nullptr);

    // The room between two items; none at first.
    void setSpacing(int spacing);
    // The height of an item not yet made while none has been measured; later the measured mean.
    void setEstimatedHeight(int height);
    void setItems(QList<KeyedItem> items);

    [[nodiscard]] qsizetype count() const { return m_items.items().size(); }
    [[nodiscard]] bool lists(const QString &key) const { return m_items.indexOf(key) >= 0; }
    // The widget shown for the key; null when the key is not listed or its row is out of reach.
    [[nodiscard]] QWidget *widget(const QString &key) const { return m_items.widget(key); }
    // Whether the view follows the end of the list.
    [[nodiscard]] bool followsEnd() const { return m_followEnd; }
    // Shows the end of the list, and follows it from now on while the view keeps a row.
    void followEnd();
    // Makes the key's row and scrolls the view so that the row stands at `alignment` of the view's
    // free height (0 top, 1 bottom): at once, or gliding over `duration`. False when not listed.
    bool scrollToKey(const QString &key, double alignment, std::chrono::milliseconds duration = {});
    // Keeps `widget`, inside one of the rows, where it now stands in the view while rows come, go or
    // change height: the view moves with it instead of following the end or its top row, and the
    // list leaves blank room above or below its rows where the view could not move far enough. A
    // scroll by the user keeps it where they took it; followEnd and scrollToKey let go of it. The
    // widget held already stays held where it was.
    void holdInPlace(QWidget *widget);
    // Lets go of the widget held, if it is `widget` or inside it. The room left goes, and the view
    // follows the end again if it did.
    void letGoOf(const QWidget *widget);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchor {
        QString key;
        int offset = 0; // from the row's top to the view's top
    };
    struct Hold {
        QPointer<QWidget> widget;
        int y = 0; // where it stands in the viewport
    };

    // Makes the rows in reach of the view, drops those far from it, places them and keeps the
    // view on its anchor.
    void arrange();
    // Takes in `row`, the made widget at `index`, and measures it; true when its height changed.
    // The row functions take the widget their caller read once from its guard.
    bool adopt(QWidget &row, qsizetype index);
    bool measure(QWidget &row, qsizetype index);
    // The row at `index`, made and placed now when it was not.
    QWidget *madeRow(qsizetype index);
    // Scrolls the made row at `index` wholly into view where it is not, from the side Tab came.
    void bringIntoView(qsizetype index, bool fromAbove);
    // The index of the made row that holds `widget`; -1 when none does.
    [[nodiscard]] qsizetype rowHolding(const QWidget *widget) const;
    void place(QWidget &row, qsizetype index);
    [[nodiscard]] int rowWidth(const QWidget &row, qsizetype index) const;
    [[nodiscard]] int heightOf(qsizetype index) const;
    // Sums the heights into the rows' tops and the whole height.
    void layOutTops();
    [[nodiscard]] qsizetype firstBelow(int y) const;
    [[nodiscard]] int listTopInContent() const;
    // Where the view's top will stand, in the list's coordinates, once it is kept.
    [[nodiscard]] int targetViewTop() const;
    [[nodiscard]] std::optional<Anchor> anchorInView() const;
    // Where the view's top must stand, in the list's coordinates, for the held widget to stay; none
    // while nothing is held.
    [[nodiscard]] std::optional<int> heldViewTop() const;
    // Gives the view the room to scroll to `value` for the held widget; true when it made some, and
    // so arranged the list anew.
    bool makeRoomFor(int value);
    void dropHold();
    // Scrolls to keep the held widget, the end or the anchor.
    void keepView();
    [[nodiscard]] static bool holdsFocus(const QWidget *row);

    QAbstractScrollArea *m_scroll;
    Keeping m_keeping;
    KeyedItems m_items{this};
    int m_spacing = 0;
    int m_estimate;
    // Heights measured at the list's width, by key; kept while the key's row is not made.
    QHash<QString, int> m_heights;
    qint64 m_measuredSum = 0;
    qsizetype m_measuredCount = 0;
    QList<int> m_tops;
    int m_total = 0;
    // The height the layout was last told of.
    int m_hintedTotal = 0;
    int m_measuredWidth = -1;
    bool m_followEnd;
    bool m_arranging = false;
    bool m_keepingView = false;
    std::optional<Anchor> m_anchor;
    std::optional<Hold> m_hold;
    // Blank room above the first row and below the last, left only while a widget is held.
    int m_lead = 0;
    int m_trail = 0;
};

} // namespace velto
