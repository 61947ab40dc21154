/*
 * Builds the question field as a plain text edit with length and growth limits, over an underline
 * painted by a widget of its own. Text changes and Enter leave the row as edited() and entered();
 * the row keeps no copy of the text, so listeners read it through field(). Focus takes another
 * path: an event filter on the field repaints the underline, which looks up the field's focus at
 * paint time.
 */
#include "poll_question_row.h"

#include "poll_form.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/enter_key.h"
#include "widgets/icons/icon_tile.h"
#include "widgets/text/length_limit.h"
#include "widgets/text/line_growth.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSquare = 32;
constexpr int kGlyph = 16;
constexpr int kFieldSize = 20;

// 2 px of the accent under the focused field, else 1 px of the text colour at 12 %.
class QuestionUnderline : public QWidget
{
public:
    explicit QuestionUnderline(const QWidget *field) : m_field(field)
    {
        setObjectName(u"poll-question-underline"_s);
        // The height is 2 px in both states, so a change of focus repaints the line without moving
        // the layout.
        setFixedHeight(2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        if (m_field->hasFocus()) {
            painter.fillRect(rect(), theme->velto.accent);
            return;
        }
        QColor line = theme->colorScheme.onSurface;
        line.setAlphaF(0.12F);
        // Fills just the lower of the two pixel rows: y = 1 at a height of 2.
        painter.fillRect(QRect(0, height() - 1, width(), 1), line);
    }

private:
    const QWidget *m_field;
};

} // namespace

PollQuestionRow::PollQuestionRow(QWidget *parent) : QWidget(parent), m_field(new QPlainTextEdit)
{
    m_field->setObjectName(u"poll-question"_s);
    m_field->setPlaceholderText(u"무엇을 물어볼까요?"_s);
    m_field->setAccessibleName(u"질문"_s);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setTabChangesFocus(true);
    m_field->document()->setDocumentMargin(2);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(palette);
    QFont font = m_field->font();
    font.setPixelSize(kFieldSize);
    font.setBold(true);
    m_field->setFont(font);
    new LengthLimit(m_field, PollForm::questionLimit);
    new LineGrowth(m_field, 1, 2);
    // Focus events go to the field and not to this row; without the filter the underline would
    // keep its old colour until something else repainted it.
    m_field->installEventFilter(this);
    m_underline = new QuestionUnderline(m_field);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconTile(Icon::poll, kSquare, kGlyph, 10), 0, Qt::AlignTop);
    row->addWidget(m_field, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(row);
    column->addWidget(m_underline);

    connect(m_field, &QPlainTextEdit::textChanged, this, &PollQuestionRow::edited);
    connect(new EnterKey(m_field), &EnterKey::pressed, this, &PollQuestionRow::entered);
}

bool PollQuestionRow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        m_underline->update();
    // The base class returns false, so the field still handles its own focus event.
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
