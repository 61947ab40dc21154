/*
 * Holds a poll while it is being written and decides what may be sent. Options are found by id, so
 * a caller's handle stays good when options are moved or removed around it. Blank options may
 * stand in the list; filled() leaves them out, and canSend(), freeSlots() and draft() all build on
 * it.
 */
#include "poll_form.h"

#include "models/korean_format.h"
#include "models/message_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

int nextOptionId()
{
    static int last = 0;
    return ++last;
}

} // namespace

PollForm::PollForm() : m_options{{nextOptionId(), {}}, {nextOptionId(), {}}} {}

int PollForm::indexOf(int id) const
{
    const auto found = std::ranges::find(m_options, id, &Option::id);
    return found == m_options.end() ? -1 : static_cast<int>(found - m_options.begin());
}

void PollForm::setText(int id, const QString &text)
{
    if (const int index = indexOf(id); index >= 0)
        m_options[index].text = text;
}

std::optional<int> PollForm::add()
{
    if (m_options.size() >= maxOptions)
        return std::nullopt;
    m_options.append(Option{nextOptionId(), {}});
    return m_options.last().id;
}

bool PollForm::remove(int id)
{
    const int index = indexOf(id);
    if (m_options.size() <= minOptions || index < 0)
        return false;
    m_options.removeAt(index);
    return true;
}

void PollForm::move(int from, int to)
{
    const int last = static_cast<int>(m_options.size()) - 1;
    // A bad `from` is refused, while `to` is clamped: with four options, moving to 9 puts the
    // option at index 3.
    if (from < 0 || from > last || from == to)
        return;
    m_options.move(from, std::clamp(to, 0, last));
}

QStringList PollForm::filled() const
{
    QStringList texts;
    for (const Option &option : m_options)
        if (const QString text = option.text.trimmed(); !isBlankText(text))
            texts.append(text);
    return texts;
}

bool PollForm::hasContent() const
{
    return !isBlankText(question) || !filled().isEmpty();
}

QSet<int> PollForm::duplicates() const
{
    QSet<int> repeated;
    QSet<QString> seen;
    // "A", "B", " A " marks only the third. Blank options are passed over, so two empty ones do
    // not count as repeats.
    for (const Option &option : m_options) {
        const QString text = option.text.trimmed();
        if (isBlankText(text))
            continue;
        if (seen.contains(text))
            repeated.insert(option.id);
        seen.insert(text);
    }
    return repeated;
}

bool PollForm::canSend() const
{
    return !isBlankText(question) && filled().size() >= minOptions && duplicates().isEmpty();
}

int PollForm::freeSlots() const
{
    // Blank options count as free: three options with one filled leave 6 - 1 = 5.
    return maxOptions - static_cast<int>(filled().size());
}

PollDraft PollForm::draft() const
{
    // Checks nothing itself; canSend() tells whether the draft is fit to go.
    return {.question = question.trimmed(), .options = filled(), .multi = multi, .anonymous = !showVoters};
}

int PollForm::fillDates(const QList<QDate> &days)
{
    int leftOut = 0;
    // Days are taken in the order given. With six options of which one is blank, two new days fill
    // the blank and leave one out, so 1 is returned; a day whose text already stands is not
    // counted.
    for (const QDate &day : days) {
        const QString text = dateText(day);
        const auto same = [&text](const Option &option) { return option.text.trimmed() == text; };
        if (std::ranges::any_of(m_options, same))
            continue;
        const auto empty = std::ranges::find_if(m_options, [](const Option &o) { return isBlankText(o.text); });
        if (empty != m_options.end())
            empty->text = text;
        else if (m_options.size() < maxOptions)
            m_options.append(Option{nextOptionId(), text});
        else
            ++leftOut;
    }
    return leftOut;
}

QString PollForm::dateText(const QDate &day)
{
    return koreanDate(day, u"M월 d일 (ddd)");
}

} // namespace velto
