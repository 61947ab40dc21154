/*
 * Stacks one clickable card row per item in a column; a click on a row calls the callback with
 * that item's choice.
 */
#include "menu_sheet.h"

#include "widgets/rows/action_row.h"

#include <QVBoxLayout>

namespace velto {

namespace {
constexpr int kSidePadding = 20;
constexpr int kRowGap = 8;
} // namespace

QWidget *menuSheetContent(const QString &key, const QList<MenuSheetItem<int>> &rows, std::function<void(int)> chosen)
{
    // Created without a parent, so the caller has to take ownership.
    auto *content = new QWidget;
    content->setObjectName(key);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSidePadding, 0, kSidePadding, kSidePadding);
    column->setSpacing(kRowGap);
    for (const MenuSheetItem<int> &item : rows) {
        auto *row = new ActionRow(item.icon, item.label, item.color, actionRowLooks::card);
        row->setObjectName(item.key);
        // The lambda copies the callback and the choice because both the parameter and the loop's
        // item are gone by the time of a click.
        QObject::connect(row, &QAbstractButton::clicked, content, [chosen, index = item.choice] { chosen(index); });
        column->addWidget(row);
    }
    return content;
}

} // namespace velto
