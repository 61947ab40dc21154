/*
 * Lays out a two-column grid with captions in column 0 and boxes of controls in column 1; m_rows
 * is the next free grid row, and addWide fixes a widget's width before handing it to addRow.
 */
#include "gallery.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace velto::test {

Gallery::Gallery(QWidget *parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(16, 16, 16, 16);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(12);
    m_grid->setColumnStretch(1, 1);
    setAutoFillBackground(true);
}

void Gallery::addRow(const QString &caption, std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    for (QWidget *widget : widgets)
        row->addWidget(widget, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the widgets stay together at the left.
    row->addStretch(1);
    m_grid->addWidget(new TextView(caption, {&AppTextTheme::bodySmall, &VeltoColors::inkMuted}), m_rows, 0,
                      Qt::AlignVCenter);
    m_grid->addLayout(row, m_rows, 1);
    ++m_rows;
}

void Gallery::addWide(const QString &caption, QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    addRow(caption, {widget});
}

} // namespace velto::test
