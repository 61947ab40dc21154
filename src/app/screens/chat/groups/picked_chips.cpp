/*
 * Matches a row of chip widgets to each new list of people: missing ones start leaving, kept ones
 * are updated in place and new ones are added at the end. A leaving chip stays in the list and the
 * layout until its left() signal reaches drop().
 */
#include "picked_chips.h"

#include "picked_chip.h"
#include "widgets/scroll/sideways_strip.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

PickedChips::PickedChips(std::function<void(const QString &)> remove, QWidget *parent)
    : QWidget(parent), m_remove(std::move(remove)), m_strip(new SidewaysStrip), m_row(new QWidget),
      m_line(new QHBoxLayout(m_row))
{
    setObjectName(u"group-picked-row"_s);
    setFixedHeight(rowHeight);
    m_line->setContentsMargins(0, 0, 0, 0);
    m_line->setSpacing(0);
    m_line->addStretch(1);
    m_strip->replaceRow(m_row);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_strip);
}

void PickedChips::setPeople(const QList<ChipPerson> &people)
{
    QStringList ids;
    for (const ChipPerson &person : people)
        ids.append(person.userId);
    // A copy: without motion a chip is gone as soon as it leaves.
    const QList<PickedChip *> standing = m_chips;
    for (PickedChip *chip : standing) {
        if (!ids.contains(chip->person().userId))
            chip->leave();
    }
    for (const ChipPerson &person : people) {
        // Leaving chips are passed over, so a friend picked again during the shrinking gets a new
        // chip.
        const auto kept = std::ranges::find_if(m_chips, [&person](const PickedChip *chip) {
            return !chip->isLeaving() && chip->person().userId == person.userId;
        });
        if (kept != m_chips.end()) {
            if ((*kept)->person() != person)
                (*kept)->setPerson(person);
            continue;
        }
        auto *chip = new PickedChip(person);
        m_chips.append(chip);
        // The stretch stays last: with two chips the count is 3 and the new one goes in at 2.
        m_line->insertWidget(m_line->count() - 1, chip);
        connect(chip, &PickedChip::removeAsked, this, [this, id = person.userId] { m_remove(id); });
        connect(chip, &PickedChip::left, this, [this, chip] { drop(chip); });
    }
}

void PickedChips::drop(PickedChip *chip)
{
    m_chips.removeOne(chip);
    m_line->removeWidget(chip);
    chip->hide();
    // Deletion waits for the event loop because drop() runs inside the chip's own signal.
    chip->deleteLater();
}

} // namespace velto
