#pragma once

#include "models/birthday.h"
#include "widgets/desktop/pressable.h"
#include "widgets/frame/screen_action.h"

#include <optional>

namespace velto {

class IconButton;
class TextView;

// The optional birthday of the sign-up form: a box (key "auth-birthday") that opens the birthday
// dialog, showing the chosen month and day or "선택 안 함", with a clear button while one is
// set, and the notice on what the birthday is for under it.
class BirthdayField : public QWidget
{
    Q_OBJECT

public:
    explicit BirthdayField(QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<Birthday> &birthday() const { return m_birthday; }
    void setBirthday(std::optional<Birthday> birthday);

Q_SIGNALS:
    // A birthday chosen or cleared by the user.
    void changed(std::optional<Birthday> birthday);

private:
    ScreenAction open();
    void choose(std::optional<Birthday> birthday);

    std::optional<Birthday> m_birthday;
    Pressable *m_box;
    TextView *m_value;
    IconButton *m_clear;
};

} // namespace velto
