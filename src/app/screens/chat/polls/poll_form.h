#pragma once

#include "models/poll.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What the poll composer holds while a poll is written: the question, two to six options that
// keep their ids when moved, and the two settings. It knows what may be sent; the sheet shows it.
class PollForm
{
public:
    static constexpr int maxOptions = 6;
    static constexpr int minOptions = 2;
    static constexpr int questionLimit = 80;
    static constexpr int optionLimit = 40;

    struct Option {
        // From one counter for the whole program: no two options ever share one.
        int id;
        QString text;
    };

    PollForm();

    QString question;
    bool multi = false;
    bool showVoters = true;

    [[nodiscard]] const QList<Option> &options() const { return m_options; }
    [[nodiscard]] int indexOf(int id) const;
    void setText(int id, const QString &text);

    // An empty option at the end; its id, or none when six stand already.
    std::optional<int> add();
    // Nothing with two options or fewer.
    bool remove(int id);
    // The option at `from` goes to `to`; the others keep their order.
    void move(int from, int to);

    // The trimmed texts that show something (isBlankText), in order; a blank option counts as empty.
    [[nodiscard]] QStringList filled() const;
    [[nodiscard]] bool hasContent() const;
    // The options whose trimmed text repeats an earlier one's exactly.
    [[nodiscard]] QSet<int> duplicates() const;
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] int freeSlots() const;
    [[nodiscard]] PollDraft draft() const;

    // Puts the days in as options, earliest first: a day already there is skipped, an empty
    // option takes it, else a new one while there is room. The number that found no room.
    int fillDates(const QList<QDate> &days);

    // "3월 7일 (금)".
    [[nodiscard]] static QString dateText(const QDate &day);

private:
    QList<Option> m_options;
};

} // namespace velto
