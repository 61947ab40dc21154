/*
 * Lets the user edit one option of a poll being written. The card knows nothing of the other
 * options: typing, Enter and the remove button go out as signals, and the owner answers with
 * setState(), which sets everything that depends on the option's place and on the list as a whole.
 * The frame is painted by the card itself behind the box that holds the field, so changes of focus
 * in the field have to trigger a repaint here.
 */
#include "poll_option_card.h"

#include "option_handle.h"
#include "option_mark.h"
#include "poll_form.h"
#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/enter_key.h"
#include "widgets/text/length_limit.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kHeight = 50;
constexpr double kRadius = 14;
constexpr double kIdleOpacity = 0.10;
constexpr double kFocusLine = 1.6;
constexpr double kLine = 1;
constexpr int kFieldSize = 15;

constexpr TextLook kDuplicateLook{&AppTextTheme::bodySmall, &VeltoColors::accent, std::nullopt, QFont::Bold};

} // namespace

PollOptionCard::PollOptionCard(int id, QWidget *parent)
    : QWidget(parent), m_id(id), m_box(new QWidget), m_mark(new OptionMark), m_field(new QLineEdit),
      m_remove(new IconButton(
          Icon::close, u"선택지 지우기"_s,
          {.size = 26, .iconSize = 16, .ink = &AppColorScheme::onSurface, .fill = ThemeColor(&VeltoColors::chipFill)})),
      m_handle(new OptionHandle), m_duplicateNote(new TextView(u"같은 선택지가 있어요"_s, kDuplicateLook))
{
    setObjectName(u"poll-opt-card-%1"_s.arg(id));
    makeBareLineEdit(m_field);
    QFont font = m_field->font();
    font.setPixelSize(kFieldSize);
    m_field->setFont(font);
    new LengthLimit(m_field, PollForm::optionLimit);
    m_field->installEventFilter(this);
    // The disc is 26 px; the room around it takes the pointer too.
    auto *removeRoom = new QWidget;
    removeRoom->setFixedSize(40, 44);
    auto *centred = new QHBoxLayout(removeRoom);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(m_remove, 0, Qt::AlignCenter);

    // Only the box has a fixed height; the duplicate note below it adds to the card's height
    // instead of squeezing the field.
    m_box->setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(14, 0, 4, 0);
    row->setSpacing(10);
    row->addWidget(m_mark);
    row->addWidget(m_field, 1);
    row->addWidget(removeRoom);
    row->addWidget(m_handle);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_box);
    m_duplicateNote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(m_duplicateNote);

    connect(m_field, &QLineEdit::textChanged, this, &PollOptionCard::edited);
    connect(new EnterKey(m_field), &EnterKey::pressed, this, &PollOptionCard::submitted);
    connect(m_remove, &QAbstractButton::clicked, this, &PollOptionCard::removeAsked);
    // Gives the parts their names, placeholder and visibility for position 0, until the owner sets
    // the real state.
    setState({});
}

// Positions count from 0 and the placeholder from 1: position 2 names the field "poll-option-2"
// and shows "선택지 3". After a move or a removal each card whose place changed needs a new state, or
// two cards would carry the same names.
void PollOptionCard::setState(const State &state)
{
    m_state = state;
    const QString n = QString::number(state.position);
    m_mark->setObjectName(u"poll-opt-mark-"_s + n);
    m_field->setObjectName(u"poll-option-"_s + n);
    m_field->setPlaceholderText(u"선택지 %1"_s.arg(state.position + 1));
    m_field->setAccessibleName(m_field->placeholderText());
    m_remove->setObjectName(u"poll-remove-"_s + n);
    m_handle->setObjectName(u"poll-handle-"_s + n);
    m_duplicateNote->setObjectName(u"poll-dup-"_s + n);
    m_mark->setShape(state.multi);
    // The parent is the 40-pixel room around the button. Hiding that, not just the button, gives
    // its width to the field.
    m_remove->parentWidget()->setVisible(state.movable);
    m_handle->setVisible(state.movable);
    m_duplicateNote->setVisible(state.duplicate);
    update();
}

void PollOptionCard::setText(const QString &text)
{
    // A changed text sends edited() just as typing does, so an owner that calls this while
    // handling edited() must expect the signal again.
    m_field->setText(text);
    m_field->deselect();
}

bool PollOptionCard::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the field alone, so there is no need to look at `watched`.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

void PollOptionCard::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool focused = m_field->hasFocus();
    QColor border = theme->colorScheme.onSurface;
    border.setAlphaF(static_cast<float>(kIdleOpacity));
    // A duplicate takes the accent colour even without focus, but the thicker line marks focus
    // only: 1 pixel for an idle duplicate, 1.6 for the field being edited.
    if (focused || m_state.duplicate)
        border = theme->velto.accent;
    const double width = focused ? kFocusLine : kLine;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, width));
    painter.setBrush(theme->cardColor);
    // The box is a direct child, so its geometry is already in the card's coordinates, and the
    // note below it stays outside the frame. Half the pen is taken off each side to keep the
    // stroke from being cut.
    painter.drawRoundedRect(QRectF(m_box->geometry()).adjusted(width / 2, width / 2, -width / 2, -width / 2), kRadius,
                            kRadius);
}

} // namespace velto
