#pragma once

#include <QWidget>

namespace velto {

// The nearest widget of type T that `widget` stands inside (not `widget` itself); null when none.
template <typename T>
[[nodiscard]] T *enclosing(const QWidget *widget)
{
    for (QWidget *outer = widget->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (auto *found = qobject_cast<T *>(outer))
            return found;
    }
    return nullptr;
}

} // namespace velto
