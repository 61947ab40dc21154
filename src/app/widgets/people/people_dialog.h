#pragma once

#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/open_route.h"

#include <QColor>
#include <QString>

class QVBoxLayout;

namespace velto {

class ScrollPane;

// A dialog that lists people, one row each: an avatar in the person's colour with their initial,
// the name, and whatever the row adds after it; "닫기" at the bottom right dismisses it.
class PeopleDialog : public DialogSurface
{
public:
    struct Look {
        QString key; // the dialog's
        QString title;
        QString closeKey;
        double avatarSize = 40;
        int avatarGap = 14;
    };
    struct Person {
        QString key; // the row's
        QString name;
        QString nameKey; // the name's, when it needs one
        QColor color;
        QWidget *trailing = nullptr;
    };

    PeopleDialog(Look look, RouteResult<NoResult> result);

    void addPerson(const Person &person);
    // Instead of rows: a line that says there is nobody.
    void showNobody(const QString &key, const QString &text);

private:
    Look m_look;
    QVBoxLayout *m_column;
    ScrollPane *m_list;
};

} // namespace velto
