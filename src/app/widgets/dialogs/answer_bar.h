#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// A dialog's answers side by side at the end of a row, in order, `gap` apart; when the row is too
// narrow for them all, one under the other, each at the end, so that no answer is cut short.
class AnswerBar : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerBar(int gap, QWidget *parent = nullptr);

    // Takes the answer in after the others.
    void add(QWidget *answer);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool fitsInARow(int width) const;
    void arrange();

    int m_gap;
    QList<QWidget *> m_answers;
};

} // namespace velto
