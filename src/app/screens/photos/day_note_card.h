#pragma once

#include "models/day_photo.h"

#include "photo_view_paint.h"
#include <QDate>
#include <QList>

#include <memory>

class QLineEdit;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class DayNoteSaver;

// The one-line note of a day: "한 줄" and a borderless field of at most 50 characters. Leaving the
// field saves what was typed, trimmed, when it differs from the saved note (an empty text deletes
// it); the card saves too when it goes away. While the field is not being typed in, it follows
// the saved note, so an edit made elsewhere shows at once. It writes only into the store of the
// user it was opened for: once another user's store takes its place (a sign-out), the field stands
// still and nothing more is written.
class DayNoteCard final : public PhotoCard
{
    Q_OBJECT

public:
    static constexpr int maxLength = 50;

    DayNoteCard(state::Container &container, const QDate &day, QWidget *parent = nullptr);
    ~DayNoteCard() override;

    [[nodiscard]] QLineEdit *field() const { return m_field; }

private:
    // The day's note in the current list; empty when there is none.
    [[nodiscard]] QString savedText() const;
    void save();

    // Writes into the opening user's store alone.
    std::shared_ptr<DayNoteSaver> m_saver;
    QDate m_day;
    QList<DayNote> m_notes;
    QLineEdit *m_field;
};

} // namespace velto
