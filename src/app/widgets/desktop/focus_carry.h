#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace velto {

// Keeps the keyboard's place when a view is built anew in place of the old one (a list redrawn from
// new data): taken before the old view goes, it finds the control again in the new one by the keys
// (object names) on the way down to it, and gives it the focus as it had it, ring and all. Without
// it the focus would jump to whatever follows, as if Tab had been pressed.
class FocusCarry
{
public:
    // Notes where the focus is inside `old`, and takes it off, so that hiding `old` moves nothing.
    explicit FocusCarry(QWidget *old);

    // Gives the focus to the control with the same keys inside `replacement`; to `replacement`
    // itself when that control is gone. Nothing when the focus was not inside the old view.
    void restore(QWidget *replacement) const;

private:
    bool m_had = false;
    bool m_byKeyboard = false;
    // The keys from the outermost named widget down to the focused one.
    QStringList m_path;
};

} // namespace velto
