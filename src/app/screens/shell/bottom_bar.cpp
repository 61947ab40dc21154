/*
 * Builds the bottom navigation as a divider over a row of equally wide cells and reports clicks as
 * tabChosen. A click does not move the selection; the owner has to answer with setSelected. The
 * capture button is kept apart from m_items, so code that walks the items has to treat it
 * separately.
 */
#include "bottom_bar.h"

#include "bottom_item.h"
#include "capture_button.h"
#include "theme/theme_scope.h"
#include "widgets/divider_line.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velto {

BottomBar::BottomBar(QWidget *parent) : QWidget(parent), m_capture(new CaptureButton)
{
    setFixedHeight(barHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DividerLine(Qt::Horizontal, {.onPage = false}));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row);
    for (const NavTab tab : NavTab::values()) {
        if (tab == NavTab::capture) {
            connect(m_capture, &QAbstractButton::clicked, this, [this] { Q_EMIT tabChosen(NavTab::capture); });
            // A cell like the others, with the round button in its middle.
            auto *cell = new QWidget;
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
            auto *centre = new QHBoxLayout(cell);
            centre->setContentsMargins(0, 0, 0, 0);
            centre->addWidget(m_capture, 0, Qt::AlignCenter);
            row->addWidget(cell, 1);
            continue;
        }
        auto *item = new BottomItem(tab);
        // Ignoring the width hint, together with the equal stretch, keeps long labels from
        // widening their cell: a bar 360 wide gives each of the five cells 72.
        item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        connect(item, &QAbstractButton::clicked, this, [this, tab] { Q_EMIT tabChosen(tab); });
        row->addWidget(item, 1);
        m_items.append(item);
    }
    // Has to follow the loop, since setSelected walks the items created there.
    setSelected(NavTab::calendar);
}

void BottomBar::setSelected(NavTab tab)
{
    for (BottomItem *item : m_items)
        item->setSelected(item->tab() == tab);
    // The button is not in m_items, so the loop above cannot reach it.
    m_capture->setSelected(tab == NavTab::capture);
}

void BottomBar::setUnread(int count)
{
    for (BottomItem *item : m_items)
        item->setUnread(count);
}

void BottomBar::paintEvent(QPaintEvent *)
{
    // Bottom items blend their ink against this same surface colour, so a different fill here
    // would no longer match their glyphs and labels.
    QPainter(this).fillRect(rect(), themeOf(this)->colorScheme.surface);
}

} // namespace velto
