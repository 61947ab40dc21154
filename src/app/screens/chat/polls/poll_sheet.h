#pragma once

#include "poll_form.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QPlainTextEdit;

namespace velto {

class AddOptionCard;
class KeyedList;
class PollOptionCard;
class PollQuestionRow;
class SheetHeader;
class SwitchRow;
class TextView;

// The poll composer: the question, two to six options that may be typed, moved by their handles,
// removed or made from calendar days, and the two settings. It closes with the draft once posted;
// while it holds something, every other way of closing asks first.
class PollSheet : public QWidget
{
    Q_OBJECT

public:
    explicit PollSheet(RouteResult<PollDraft> result, QWidget *parent = nullptr);

    [[nodiscard]] const PollForm &form() const { return m_form; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    [[nodiscard]] PollOptionCard *card(int id) const;
    [[nodiscard]] PollOptionCard *makeCard(int id);
    void addOption();
    void submitOption(int id);
    void removeOption(int id);
    void moveOption(int id, int to);
    void dragOption(int id, QPoint global);
    void post();
    [[nodiscard]] bool mayClose();
    ScreenAction askToDiscard();
    ScreenAction fillDates();

    RouteResult<PollDraft> m_result;
    PollForm m_form;
    bool m_guarded = false;
    BusyFlag m_asking;
    bool m_discarding = false;
    SheetHeader *m_header;
    PollQuestionRow *m_question;
    TextView *m_count;
    KeyedList *m_options;
    AddOptionCard *m_add;
    SwitchRow *m_multi;
    SwitchRow *m_names;
};

// Opens the poll composer; the draft when the user posts it, none when the sheet is closed.
[[nodiscard]] QCoro::Task<std::optional<PollDraft>> showPollSheet(const QWidget *context);

} // namespace velto
