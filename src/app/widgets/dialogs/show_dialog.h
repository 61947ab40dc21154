#pragma once

#include "alert_dialog.h"
#include "dialog_route.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route_keys.h"

#include <QAbstractButton>

#include <algorithm>

#include <vector>

namespace velto {

// Opens a centred modal dialog over the whole window of `context` with the content `build` makes
// (as a rule on a DialogSurface), kept `sideRoom` px clear of the window's sides; the task ends with
// the value its RouteResult<T> closed it with, or none when it was dismissed (the scrim, Escape).
template <typename T, typename Build>
[[nodiscard]] QCoro::Task<std::optional<T>> showCenteredDialog(const QWidget *context, Build build,
                                                               int sideRoom = DialogRoute::sideInset)
{
    return openRoute<T>(Navigator::rootOf(context), std::make_unique<DialogRoute>(sideRoom), std::move(build));
}

// One answer of an alert dialog.
template <typename T>
struct AlertAnswer {
    QString label;
    // None: the button closes the dialog without an answer, as "취소" does.
    std::optional<T> value;
    QString key;
    bool filled = false;
    // As AlertDialog::Button::ink.
    std::optional<ThemeColor> ink;
};

// What an alert dialog asks and the answers it offers, in the order they stand.
template <typename T>
struct Alert {
    QString title;
    QString text;
    std::vector<AlertAnswer<T>> answers;
    // The dialog's stable key, if it has one.
    QString key;
};

// Asks with an alert dialog; the chosen answer's value, none for an answer without one or a
// dismissed dialog.
template <typename T>
[[nodiscard]] QCoro::Task<std::optional<T>> showAlertDialog(const QWidget *context, Alert<T> alert)
{
    return showCenteredDialog<T>(context, [alert = std::move(alert)](RouteResult<T> result) {
        std::vector<AlertDialog::Button> buttons;
        std::vector<std::optional<T>> values;
        for (const AlertAnswer<T> &answer : alert.answers) {
            buttons.push_back({.label = answer.label, .key = answer.key, .filled = answer.filled, .ink = answer.ink});
            values.push_back(answer.value);
        }
        auto *dialog = new AlertDialog(alert.title, alert.text, buttons);
        dialog->setObjectName(alert.key);
        // Enter gives the answer the dialog leads to: the filled one, else the first with a value,
        // never one further along (a whole series deleted by a stray Enter).
        const auto lead = std::find_if(alert.answers.begin(), alert.answers.end(),
                                       [](const AlertAnswer<T> &answer) { return answer.filled; });
        const auto first = std::find_if(alert.answers.begin(), alert.answers.end(),
                                        [](const AlertAnswer<T> &answer) { return answer.value.has_value(); });
        if (const auto enter = lead != alert.answers.end() ? lead : first; enter != alert.answers.end())
            setEnterButton(static_cast<QAbstractButton *>(
                dialog->buttons().at(static_cast<std::size_t>(enter - alert.answers.begin()))));
        QObject::connect(dialog, &AlertDialog::chosen, dialog, [result, values](int index) {
            const std::optional<T> &value = values.at(static_cast<std::size_t>(index));
            if (value)
                result.close(*value);
            else
                result.dismiss();
        });
        return dialog;
    });
}

} // namespace velto
