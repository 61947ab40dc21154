#pragma once

#include "support/settle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

// Walking a screen as the keyboard does: where the focus is, the round of Tab stops from there, and
// whether a stop shows that it has the focus.
namespace velto::test {

// The key of a control that takes the focus: its own, or that of the nearest widget around it that
// hands its focus to it (a labelled field and its input).
[[nodiscard]] inline QString keyOf(const QWidget *stop)
{
    for (const QWidget *step = stop; step != nullptr; step = step->parentWidget()) {
        if (!step->objectName().isEmpty() && (step == stop || step->focusProxy() != nullptr))
            return step->objectName();
    }
    return QString();
}

// The key of the control the keyboard is on.
[[nodiscard]] inline QString focusedKey()
{
    return keyOf(QApplication::focusWidget());
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *focused = QApplication::focusWidget())
        QTest::keyClick(focused, key, modifiers);
    settleEvents();
}

// The stops Tab visits from the focus, in order, until one comes round again or `limit` were met.
[[nodiscard]] inline std::vector<QWidget *> tabRound(int limit = 40)
{
    std::vector<QWidget *> stops;
    for (int press = 0; press < limit; ++press) {
        pressKey(Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (focused == nullptr || std::find(stops.begin(), stops.end(), focused) != stops.end())
            break;
        stops.push_back(focused);
    }
    return stops;
}

// Whether a Tab stop is a control one works with, or text one reads by the keys, not a container
// that only scrolls the controls in it.
[[nodiscard]] inline bool isControl(const QWidget *stop)
{
    const bool textArea =
        qobject_cast<const QPlainTextEdit *>(stop) != nullptr || qobject_cast<const QTextEdit *>(stop) != nullptr;
    if (textArea || qobject_cast<const QAbstractScrollArea *>(stop) == nullptr)
        return true;
    const QList<QWidget *> inside = stop->findChildren<QWidget *>();
    return std::none_of(inside.begin(), inside.end(), [stop](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled() &&
               widget->isVisibleTo(stop);
    });
}

// How plainly a Tab stop shows that it has the focus: the largest change of a colour channel over
// its box between it with focus from Tab and without any. It keeps the focus.
[[nodiscard]] inline int focusContrast(QWidget *window, QWidget *stop)
{
    const QRect box(stop->mapTo(window, QPoint(0, 0)), stop->size());
    stop->setFocus(Qt::TabFocusReason);
    settleEvents();
    const QImage focused = window->grab(box).toImage();
    stop->clearFocus();
    settleEvents();
    const QImage plain = window->grab(box).toImage();
    stop->setFocus(Qt::TabFocusReason);
    settleEvents();
    int contrast = 0;
    for (int y = 0; y < std::min(plain.height(), focused.height()); ++y) {
        for (int x = 0; x < std::min(plain.width(), focused.width()); ++x) {
            const QColor a = plain.pixelColor(x, y);
            const QColor b = focused.pixelColor(x, y);
            contrast = std::max({contrast, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                 std::abs(a.blue() - b.blue())});
        }
    }
    return contrast;
}

// The least contrast that counts as showing the focus.
inline constexpr int plainFocusContrast = 64;

} // namespace velto::test
