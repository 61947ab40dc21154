/*
 * Places its answers by hand, without a QLayout: in a row against the right edge when their hinted
 * widths and gaps fit, else in a column. sizeHint() measures the row, heightForWidth() the form
 * that fits the width, and arrange() applies the same test after each add and resize, so the
 * height asked for matches the placing.
 */
#include "answer_bar.h"

namespace velto {

AnswerBar::AnswerBar(int gap, QWidget *parent) : QWidget(parent), m_gap(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AnswerBar::add(QWidget *answer)
{
    answer->setParent(this);
    m_answers.append(answer);
    // setParent() hides a widget, so it has to be shown again.
    answer->show();
    updateGeometry();
    arrange();
}

QSize AnswerBar::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QWidget *answer : m_answers) {
        // The gap counts only between answers: widths 80 and 100 with a gap of 8 make 188.
        width += answer->sizeHint().width() + (width > 0 ? m_gap : 0);
        height = qMax(height, answer->sizeHint().height());
    }
    return {width, height};
}

QSize AnswerBar::minimumSizeHint() const
{
    // One under the other, each cut only when it is wider than the dialog itself.
    return {0, heightForWidth(0)};
}

bool AnswerBar::fitsInARow(int width) const
{
    return sizeHint().width() <= width;
}

int AnswerBar::heightForWidth(int width) const
{
    if (fitsInARow(width))
        return sizeHint().height();
    int height = 0;
    for (const QWidget *answer : m_answers)
        height += answer->sizeHint().height() + (height > 0 ? m_gap : 0);
    return height;
}

void AnswerBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void AnswerBar::arrange()
{
    if (fitsInARow(width())) {
        const int rowHeight = sizeHint().height();
        int right = width();
        // Goes from the last answer to the first, so that the row ends at the right edge and still
        // reads in order: in 300 px, widths 80 and 100 with a gap of 8 start at 112 and 200.
        for (qsizetype index = m_answers.size() - 1; index >= 0; --index) {
            QWidget *answer = m_answers.at(index);
            const QSize size = answer->sizeHint();
            answer->setGeometry(right - size.width(), (rowHeight - size.height()) / 2, size.width(), size.height());
            right -= size.width() + m_gap;
        }
        return;
    }
    int top = 0;
    for (QWidget *answer : std::as_const(m_answers)) {
        const QSize size = answer->sizeHint();
        // An answer wider than the bar is cut to the bar's width and starts at 0.
        const int shown = qMin(size.width(), width());
        answer->setGeometry(width() - shown, top, shown, size.height());
        top += size.height() + m_gap;
    }
}

} // namespace velto
