#pragma once

#include "theme/theme_color.h"
#include "widgets/icons/icon.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace velto {

// One row of a menu sheet.
template <typename Choice>
struct MenuSheetItem {
    Icon icon;
    QString label;
    ThemeColor color;
    QString key;
    Choice choice;
};

// The rows of a menu sheet under its handle, each an icon and a label; `chosen` takes the index.
[[nodiscard]] QWidget *menuSheetContent(const QString &key, const QList<MenuSheetItem<int>> &rows,
                                        std::function<void(int)> chosen);

// A sheet with a handle listing what can be done; the choice of the row picked, none when
// dismissed.
template <typename Choice>
[[nodiscard]] QCoro::Task<std::optional<Choice>> showMenuSheet(const QWidget *context, QString key,
                                                               QList<MenuSheetItem<Choice>> items)
{
    return showHandleDragSheet<Choice>(
        context, [key = std::move(key), items = std::move(items)](RouteResult<Choice> result) {
            QList<MenuSheetItem<int>> rows;
            for (qsizetype index = 0; index < items.size(); ++index) {
                const MenuSheetItem<Choice> &item = items.at(index);
                rows.append({item.icon, item.label, item.color, item.key, int(index)});
            }
            return new HandleDragSheet(
                menuSheetContent(key, rows, [result, items](int index) { result.close(items.at(index).choice); }));
        });
}

} // namespace velto
