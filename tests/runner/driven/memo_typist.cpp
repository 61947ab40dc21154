// A stand-in application library that drives the real one: it starts the library named by
// VELTO_DRIVEN_APP in the host's engine and then, as a person would, opens the memo pad of today
// with a right click on its cell, types a memo and says "memo-typed" on its output. The test
// closes the window at once, long before the pad's own save delay has passed.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLibrary>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

using AppEntry = int (*)(void *engine);

constexpr int kStepMs = 50;

// The one shown widget whose key ends with `suffix`, or none.
QWidget *shownEndingWith(const QString &suffix)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isVisible() && widget->objectName().endsWith(suffix))
                return widget;
        }
    }
    return nullptr;
}

// Today's cell of the month grid, whichever kind of cell the window's width gives it.
QWidget *todaysCell()
{
    const QDate today = QDate::currentDate();
    return shownEndingWith(u"-cell-%1-%2-%3"_s.arg(today.year()).arg(today.month()).arg(today.day()));
}

void rightClick(QWidget *cell)
{
    QWidget *page = cell->parentWidget();
    const QPoint at = cell->geometry().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, page->mapToGlobal(at));
    QCoreApplication::sendEvent(page, &menu);
}

// One character at a time, as an input method hands Korean text over.
void type(QWidget *field, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &press);
    }
}

void drive()
{
    static bool opened = false;
    if (!opened) {
        if (QWidget *cell = todaysCell()) {
            rightClick(cell);
            opened = true;
        }
    } else if (auto *field = qobject_cast<QPlainTextEdit *>(shownEndingWith(u"memo-field"_s));
               field != nullptr && !field->isReadOnly()) {
        type(field, qEnvironmentVariable("VELTO_DRIVEN_MEMO"));
        std::puts("memo-typed");
        std::fflush(stdout);
        return;
    }
    QTimer::singleShot(kStepMs, &drive);
}

} // namespace

extern "C" [[gnu::visibility("default")]] int veltoAppMain(void *engine)
{
    static QLibrary app(qEnvironmentVariable("VELTO_DRIVEN_APP"));
    const auto start = reinterpret_cast<AppEntry>(app.resolve("veltoAppMain"));
    if (start == nullptr)
        return 1;
    const int started = start(engine);
    if (started == 0)
        QTimer::singleShot(kStepMs, &drive);
    return started;
}
