/*
 * Checks what assistive technology is told about widgets that are drawn by hand. The roles are
 * read through Qt's accessibility interface from widgets that are never shown. A plain widget
 * serves as the counterpart: it has to keep the role Qt gives it.
 */
#include "support/settle.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/feedback/message_bubble.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_handle.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Gives NoRole when there is no interface, so such a widget fails the comparison instead of
// crashing the test.
[[nodiscard]] QAccessible::Role roleOf(QWidget *widget)
{
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(widget);
    return shown == nullptr ? QAccessible::NoRole : shown->role();
}

TEST(AccessibleRole, DrawnPiecesAreAnnouncedForWhatTheyAre)
{
    MessageBubble bubble;
    AlertDialog dialog(u"삭제할까요?"_s, u"되돌릴 수 없어요."_s, {{.label = u"삭제"_s}});
    HandleDragSheet sheet(new QWidget);
    QWidget plain;
    EXPECT_EQ(roleOf(&bubble), QAccessible::AlertMessage);
    EXPECT_EQ(roleOf(&dialog), QAccessible::Dialog);
    EXPECT_EQ(roleOf(&sheet), QAccessible::Dialog);
    EXPECT_EQ(roleOf(sheet.handle()), QAccessible::Grip);
    EXPECT_EQ(roleOf(&plain), QAccessible::Client) << "widgets without a role stay as Qt has them";

    QAccessibleInterface *asked = QAccessible::queryAccessibleInterface(&dialog);
    // The dialog's title serves as its name and its message as the description, so having a role
    // of its own must not hide either.
    EXPECT_EQ(asked->text(QAccessible::Name), u"삭제할까요?"_s) << "the name stays the widget's own";
    EXPECT_EQ(asked->text(QAccessible::Description), u"되돌릴 수 없어요."_s);
}

} // namespace
} // namespace velto
