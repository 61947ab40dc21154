#pragma once

#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/route_result.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;

namespace velto {

class TextView;

// Asks for a group room's new name: one field of at most 30 characters with its count, focused
// at once. "바꾸기" answers the text trimmed, empty for the automatic name; Enter answers nothing.
class RenameDialog : public DialogSurface
{
    Q_OBJECT

public:
    static constexpr int nameLimit = 30;

    RenameDialog(const QString &initial, RouteResult<QString> result, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *field() const { return m_field; }

private:
    RouteResult<QString> m_result;
    QLineEdit *m_field;
    TextView *m_count;
};

// The new name, trimmed; none when the dialog was cancelled or dismissed.
[[nodiscard]] QCoro::Task<std::optional<QString>> askGroupName(const QWidget *context, const QString &initial);

} // namespace velto
