#pragma once

#include "dialog_surface.h"
#include "theme/theme_color.h"

#include <QString>

#include <optional>
#include <vector>

namespace velto {

class TextView;

// A dialog that asks one thing: a title, a text and a row of answers on the right, in order, one
// under the other where the row would not hold them whole. A text taller than the window leaves
// scrolls between the title and the answers.
// It only reports which answer was chosen; showAlertDialog turns that into the caller's value.
class AlertDialog : public DialogSurface
{
    Q_OBJECT

public:
    struct Button {
        QString label;
        QString key;
        // A filled button for the answer the dialog leads to; a text button otherwise.
        bool filled = false;
        // The label's colour of a text button; the theme's primary colour when none.
        std::optional<ThemeColor> ink;
    };

    AlertDialog(const QString &title, const QString &text, const std::vector<Button> &buttons,
                QWidget *parent = nullptr);

    [[nodiscard]] TextView *title() const { return m_title; }
    [[nodiscard]] TextView *text() const { return m_text; }
    [[nodiscard]] const std::vector<QWidget *> &buttons() const { return m_buttons; }

Q_SIGNALS:
    // The place of the chosen button in the row.
    void chosen(int index);

private:
    TextView *m_title;
    TextView *m_text;
    std::vector<QWidget *> m_buttons;
};

} // namespace velto
