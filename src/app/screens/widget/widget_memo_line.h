#pragma once

#include "widgets/desktop/pressable.h"

#include <QString>

namespace velto {

class TextView;

// The chosen day's memo: the memo tile, the text in three lines and a hint. A text longer than
// three lines opens and closes when pressed; a shorter one takes no press.
class WidgetMemoLine : public Pressable
{
    Q_OBJECT

public:
    // The text's room is the line's width less its margins, tile and gap.
    static constexpr int textInset = 62;
    static constexpr int collapsedLines = 3;

    WidgetMemoLine(const QString &text, double opacity, QWidget *parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return m_expanded; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Whether the text needs more than three lines at the line's width now.
    [[nodiscard]] bool isLong() const;
    void follow();

    double m_opacity;
    TextView *m_text;
    TextView *m_hint;
    bool m_expanded = false;
};

} // namespace velto
