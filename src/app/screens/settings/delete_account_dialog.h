#pragma once

#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/route_result.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;

namespace velto {

class TextButton;

// Asks whether to delete the account: what deletion does, and a field in which the user types
// "탈퇴" before "탈퇴하기" can be pressed.
class DeleteAccountDialog : public DialogSurface
{
    Q_OBJECT

public:
    static inline const QString confirmWord = QStringLiteral("탈퇴");

    explicit DeleteAccountDialog(RouteResult<bool> result, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *field() const { return m_field; }

private:
    RouteResult<bool> m_result;
    QLineEdit *m_field;
    TextButton *m_confirm;
};

// True only when the user typed the word and pressed "탈퇴하기".
[[nodiscard]] QCoro::Task<std::optional<bool>> askDeleteAccount(const QWidget *context);

} // namespace velto
