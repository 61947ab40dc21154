#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

namespace velto {

class TextView;

// How one person of the picker row is drawn.
struct PickerPersonLook {
    QString name;
    QColor color;
    bool on = false;      // highlighted: ring, full disc, bold coloured name
    bool viewing = false; // this person's calendar is shown: the bar under the name
    bool plain = false;   // no overlay and no pick mode: a full disc without ring or badge
    bool checked = false; // picked for the free-day search: the check badge

    friend bool operator==(const PickerPersonLook &, const PickerPersonLook &) = default;
};

// One avatar of the friend picker row, 56 px wide: a disc with the first character of the name,
// a ring while on, a check or hidden badge, the name (cut with an ellipsis, and then whole in the
// tooltip) and, under the person whose calendar is shown, a short bar. Keys follow the name: "picker-circle-",
// "picker-checked-", "picker-hidden-" and "picker-viewing-".
class PickerPerson : public Pressable
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 56;

    explicit PickerPerson(const PickerPersonLook &look, QWidget *parent = nullptr);

    [[nodiscard]] const PickerPersonLook &look() const { return m_look; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int nameHeight() const;

    PickerPersonLook m_look;
    TextView *m_name;
};

// The add button at the end of the row: a dashed circle round a plus, and "추가".
class PickerAddPerson : public Pressable
{
    Q_OBJECT

public:
    explicit PickerAddPerson(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // "추가" in the button's font, at the names' size.
    [[nodiscard]] QFont labelFont() const;
};

} // namespace velto
