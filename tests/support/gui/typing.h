#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace velto::test {

// Types `text` into `input` one key event per perceived character, as an input method hands over
// Korean text and emoji; QTest's keyClicks knows ASCII alone.
inline void typeText(QWidget *input, const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = boundaries.toNextBoundary(); to >= 0; to = boundaries.toNextBoundary()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(from, to - from));
        QCoreApplication::sendEvent(input, &press);
        from = to;
    }
}

} // namespace velto::test
