#pragma once

#include "widgets/desktop/pressable.h"

class QHBoxLayout;

namespace velto {

class AuthCheckBox;

// A row that is pressed as a whole to change the check box at its start: the caller decides what
// a press means and shows the answer with setTicked. The caller fills the row after the box.
class CheckRow : public Pressable
{
    Q_OBJECT

public:
    CheckRow(int boxSize, QWidget *parent = nullptr);

    void setTicked(bool ticked);
    [[nodiscard]] bool isTicked() const;
    [[nodiscard]] AuthCheckBox *box() const { return m_box; }
    [[nodiscard]] QHBoxLayout *row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AuthCheckBox *m_box;
    QHBoxLayout *m_row;
};

} // namespace velto
