/*
 * Edits a poll held in m_form and keeps the widgets a reflection of it. Each user action changes
 * the form first and then calls refresh(), which rebuilds the keyed list of cards and pushes
 * texts, counts, switches and the submit button's state back out. Options are addressed by id,
 * since their positions shift when cards are moved or removed. The sheet ends through m_result,
 * with a draft from post() or dismissed; a close guard set on the route at first show can refuse a
 * close and ask the user first.
 */
#include "poll_sheet.h"

#include "add_option_card.h"
#include "models/message_text.h"
#include "models/time_range.h"
#include "option_handle.h"
#include "poll_option_card.h"
#include "poll_question_row.h"
#include "screens/calendar/sheets/date_sheet.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/route.h"
#include "widgets/frame/route_keys.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/rows/switch_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr int kBottom = 24;
constexpr int kCardGap = 8;

constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// A rounded card in the card colour holding the settings.
class SettingsCard : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeOf(this)->cardColor);
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

QWidget *noteLine()
{
    auto *note = new QWidget;
    note->setObjectName(u"poll-fixed-note"_s);
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new IconView(Icon::info, 16, &VeltoColors::inkMuted), 0, Qt::AlignTop);
    auto *text = new TextView(u"투표를 올린 뒤에는 이 두 가지를 바꿀 수 없어요"_s, kNoteLook);
    text->setWrapped(true);
    row->addWidget(text, 1);
    return note;
}

} // namespace

// The child widgets are made without a parent; they get one, and so an owner, through the layouts
// installed on the sheet, the scroll column and the settings card.
PollSheet::PollSheet(RouteResult<PollDraft> result, QWidget *parent)
    : QWidget(parent), m_result(std::move(result)),
      m_header(new SheetHeader(u"투표 만들기"_s, u"올리기"_s, u"poll-submit"_s)), m_question(new PollQuestionRow),
      m_count(new TextView({}, kCountLook)), m_options(new KeyedList), m_add(new AddOptionCard),
      m_multi(new SwitchRow(u"여러 개 고를 수 있게"_s, {}, settingRowLooks::sheet)),
      m_names(new SwitchRow(u"투표한 사람 보이기"_s, {}, settingRowLooks::sheet))
{
    m_multi->setIcon(Icon::checklist);
    m_multi->setSubtitles(u"한 사람이 여러 항목을 고를 수 있어요"_s, u"한 사람이 한 항목만 골라요"_s);
    m_names->setIcon(Icon::visibility);
    m_names->setSubtitles(u"누가 어디에 투표했는지 모두에게 보여요"_s, u"몇 명이 골랐는지만 보여요"_s);
    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    scroll->setObjectName(u"poll-sheet"_s);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 4, kSide, kBottom);
    column->setSpacing(0);
    column->addWidget(m_question);
    column->addSpacing(22);

    auto *labelRow = new QHBoxLayout;
    labelRow->addWidget(new TextView(u"선택지"_s, kLabelLook));
    labelRow->addStretch();
    m_count->setObjectName(u"poll-option-count"_s);
    labelRow->addWidget(m_count);
    column->addLayout(labelRow);
    column->addSpacing(10);
    m_options->setSpacing(kCardGap);
    column->addWidget(m_options);
    column->addSpacing(kCardGap);
    column->addWidget(m_add);
    column->addSpacing(12);

    auto *quick = new StadiumButton(
        u"날짜로 선택지 만들기"_s,
        {.fill = &VeltoColors::chipFill, .ink = ThemeColor(&VeltoColors::inkSoft), .icon = Icon::calendar});
    quick->setObjectName(u"poll-quick-dates"_s);
    quick->setMinimumHeight(44);
    column->addWidget(quick);
    column->addSpacing(18);

    auto *settings = new SettingsCard;
    auto *settingsColumn = new QVBoxLayout(settings);
    settingsColumn->setContentsMargins(0, 4, 0, 4);
    settingsColumn->setSpacing(0);
    m_multi->setObjectName(u"poll-multi"_s);
    m_multi->toggle()->setObjectName(u"poll-multi-switch"_s);
    m_names->setObjectName(u"poll-names"_s);
    m_names->toggle()->setObjectName(u"poll-names-switch"_s);
    settingsColumn->addWidget(m_multi);
    settingsColumn->addWidget(new DividerLine(Qt::Horizontal));
    settingsColumn->addWidget(m_names);
    column->addWidget(settings);
    column->addSpacing(10);
    column->addWidget(noteLine());

    // The header keeps the column's sides, so that "올리기" lines up with the cards under it.
    auto *top = new QHBoxLayout;
    top->setContentsMargins(kSide, 0, kSide, 0);
    top->addWidget(m_header);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(top);
    box->addWidget(scroll);

    connect(m_header, &SheetHeader::cancelled, this, [this] { m_result.dismiss(); });
    connect(m_header, &SheetHeader::confirmed, this, &PollSheet::post);
    connect(m_question, &PollQuestionRow::edited, this, [this] {
        m_form.question = m_question->field()->toPlainText();
        refresh();
    });
    // Enter in the question leads to whichever option stands first now, so the id is looked up at
    // the time of the signal. first() needs a list that is not empty.
    connect(m_question, &PollQuestionRow::entered, this, [this] {
        if (PollOptionCard *first = card(m_form.options().first().id))
            first->field()->setFocus(Qt::TabFocusReason);
    });
    connect(m_add, &QAbstractButton::clicked, this, &PollSheet::addOption);
    connect(quick, &QAbstractButton::clicked, this, [this] { fillDates(); });
    // The form holds the setting; refresh() writes it back to the switch and also passes `multi`
    // on to every option card.
    connect(m_multi, &SwitchRow::switched, this, [this](bool wanted) {
        m_form.multi = wanted;
        refresh();
    });
    connect(m_names, &SwitchRow::switched, this, [this](bool wanted) {
        m_form.showVoters = wanted;
        refresh();
    });
    setOpeningFocus(m_question->field());
    // Makes the cards for the options a new form starts with and sets the counter, the switches
    // and the submit button for the first time.
    refresh();
}

// The guard is set here because the constructor runs before the sheet has been placed in a route.
// m_guarded keeps later shows from setting it again, and stays false when no route is found, so
// the next show tries once more.
void PollSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_guarded)
        return;
    if (Route *route = Route::of(this)) {
        route->setCloseGuard([this] { return mayClose(); });
        m_guarded = true;
    }
}

// The key must be spelled exactly as in refresh(), where the items are made. Gives null when the
// list has no card for the id.
PollOptionCard *PollSheet::card(int id) const
{
    return qobject_cast<PollOptionCard *>(m_options->widget(u"poll-opt-card-%1"_s.arg(id)));
}

// Wires a new card to the form. The handlers capture the option's id and not its position, because
// the card outlives changes of order.
PollOptionCard *PollSheet::makeCard(int id)
{
    auto *made = new PollOptionCard(id);
    connect(made, &PollOptionCard::edited, this, [this, made, id] {
        m_form.setText(id, made->field()->text());
        refresh();
    });
    connect(made, &PollOptionCard::submitted, this, [this, id] { submitOption(id); });
    connect(made, &PollOptionCard::removeAsked, this, [this, id] { removeOption(id); });
    connect(made->handle(), &OptionHandle::draggedTo, this, [this, id](QPoint global) { dragOption(id, global); });
    // A step is relative, so the target is worked out from the current index: delta -1 at index 2
    // asks for index 1. A step past either end is dropped by moveOption().
    connect(made->handle(), &OptionHandle::stepped, this,
            [this, id](int delta) { moveOption(id, m_form.indexOf(id) + delta); });
    return made;
}

// Call this after every change to m_form. The list has to get its items before the loop below,
// which looks up a card for each option and uses it without a null check.
void PollSheet::refresh()
{
    const QList<PollForm::Option> &options = m_form.options();
    QList<KeyedItem> items;
    // The id is copied into the builder, as the loop's reference to the option must not be relied
    // on when the list calls it.
    for (const PollForm::Option &option : options)
        items.append(KeyedItem(u"poll-opt-card-%1"_s.arg(option.id), [this, id = option.id] { return makeCard(id); }));
    m_options->setItems(std::move(items));
    const QSet<int> duplicates = m_form.duplicates();
    // At the minimum number of options the cards are told they cannot be moved; one more option
    // makes all of them movable.
    const bool movable = options.size() > PollForm::minOptions;
    for (int position = 0; position < options.size(); ++position) {
        PollOptionCard *shown = card(options[position].id);
        shown->setState({.position = position,
                         .multi = m_form.multi,
                         .duplicate = duplicates.contains(options[position].id),
                         .movable = movable});
        // The field may lag behind a text put in from outside (a date).
        if (shown->field()->text() != options[position].text)
            shown->setText(options[position].text);
    }
    m_count->setText(u"%1/%2"_s.arg(options.size()).arg(PollForm::maxOptions));
    m_add->setVisible(options.size() < PollForm::maxOptions);
    m_multi->setOn(m_form.multi);
    m_names->setOn(m_form.showVoters);
    m_header->setConfirmEnabled(m_form.canSend());
}

void PollSheet::addOption()
{
    // Empty when the form takes no further option; then nothing changes.
    const std::optional<int> added = m_form.add();
    if (!added)
        return;
    refresh();
    // Once the new card is laid out.
    QTimer::singleShot(0, this, [this, id = *added] {
        if (PollOptionCard *made = card(id))
            made->field()->setFocus(Qt::OtherFocusReason);
    });
}

// Enter in an option: goes to the next card if there is one, gives up the focus if the list is
// full, else adds an option unless this one is blank. With three options, Enter at index 0 focuses
// index 1, and Enter at index 2 adds a fourth if it has text.
void PollSheet::submitOption(int id)
{
    const int index = m_form.indexOf(id);
    const QList<PollForm::Option> &options = m_form.options();
    if (index + 1 < options.size()) {
        card(options[index + 1].id)->field()->setFocus(Qt::TabFocusReason);
        return;
    }
    if (options.size() >= PollForm::maxOptions) {
        card(id)->field()->clearFocus();
        return;
    }
    if (!isBlankText(options[index].text))
        addOption();
}

void PollSheet::removeOption(int id)
{
    // The form decides whether the option may go; when it refuses, the cards stay as they are.
    if (m_form.remove(id))
        refresh();
}

// Moves by keyboard steps. Targets outside the list are ignored and not clamped, so stepping up
// from index 0, which asks for -1, does nothing.
void PollSheet::moveOption(int id, int to)
{
    const int from = m_form.indexOf(id);
    if (from < 0 || to < 0 || to >= m_form.options().size() || to == from)
        return;
    m_form.move(from, to);
    refresh();
    // Puts the focus back on the moved option's handle after the list was rearranged, so that the
    // next key press moves the same option.
    card(id)->handle()->setFocus();
}

void PollSheet::dragOption(int id, QPoint global)
{
    // The card goes where the pointer stands among the others, so that the list shows the drop.
    const QList<QWidget *> &cards = m_options->widgets();
    // Counts the cards whose vertical middle lies above the pointer, the dragged card included.
    int to = 0;
    for (const QWidget *other : cards)
        if (other->mapToGlobal(QPoint(0, other->height() / 2)).y() < global.y())
            ++to;
    const int from = m_form.indexOf(id);
    // Takes the dragged card itself out of the count when it was passed. Dragging from index 0
    // past the middles of the first three cards counts 3 and lands at 2; from index 1, a pointer
    // just below the card's own middle counts 2, which becomes 1, so nothing moves.
    if (to > from)
        --to;
    // Drag positions that leave the order as it is cost no refresh.
    if (to != from) {
        m_form.move(from, to);
        refresh();
    }
}

// Checks the form again, so a confirmation that arrives while the poll is incomplete sends
// nothing.
void PollSheet::post()
{
    if (m_form.canSend())
        m_result.close(m_form.draft());
}

// Must answer at once, but the user's answer comes later. So it refuses this close, starts the
// question, and leaves it to askToDiscard() to close the sheet afterwards.
bool PollSheet::mayClose()
{
    if (m_discarding || !m_form.hasContent())
        return true;
    askToDiscard();
    return false;
}

ScreenAction PollSheet::askToDiscard()
{
    // Held while the dialog is open, so repeated tries to close the sheet do not stack up further
    // dialogs.
    std::optional<BusyFlag::Hold> asking = m_asking.hold();
    if (!asking)
        co_return;
    Alert<bool> alert{.title = u"작성한 투표를 지울까요?"_s,
                      .text = {},
                      .answers = {{.label = u"계속 쓰기"_s, .value = false, .key = u"poll-discard-keep"_s},
                                  {.label = u"지우기"_s, .value = true, .key = u"poll-discard-confirm"_s}},
                      .key = u"poll-discard-dialog"_s};
    const std::optional<bool> discard = co_await showAlertDialog<bool>(this, std::move(alert));
    asking.reset();
    // A dialog closed without an answer counts as keeping the poll.
    if (!discard.value_or(false))
        co_return;
    // Set before dismissing: the form still has content, and mayClose() would otherwise refuse and
    // ask again.
    m_discarding = true;
    m_result.dismiss();
}

ScreenAction PollSheet::fillDates()
{
    // Checked before the calendar opens, so that the user does not pick days that have no room.
    if (m_form.freeSlots() <= 0) {
        showMessage(this, u"선택지는 최대 %1개예요"_s.arg(PollForm::maxOptions));
        co_return;
    }
    const std::optional<QList<QDate>> days = co_await showMultiDateSheet(this, veltoNow().date());
    // No value means the date sheet was closed without a choice; the form is left alone.
    if (!days)
        co_return;
    const int leftOut = m_form.fillDates(*days);
    // The form was filled without going through the fields, so this is what brings the dates into
    // the cards.
    refresh();
    if (leftOut > 0)
        showMessage(this, u"선택지는 최대 %1개라서 %2개는 넣지 못했어요"_s.arg(PollForm::maxOptions).arg(leftOut));
}

QCoro::Task<std::optional<PollDraft>> showPollSheet(const QWidget *context)
{
    // The sheet gets the result handle it will answer through, and is wrapped in the draggable
    // sheet that the route shows.
    auto build = [](RouteResult<PollDraft> result) { return new HandleDragSheet(new PollSheet(result)); };
    return showHandleDragSheet<PollDraft>(context, std::move(build));
}

} // namespace velto
