#pragma once

#include "widgets/desktop/pressable_area.h"

#include <QColor>
#include <QStringList>

namespace velto {

class RoundMark;

// One group destination of the plan sheet: the group's avatar, its title over a line of names,
// and a radio mark.
class PlanGroupRow : public PressableArea
{
    Q_OBJECT

public:
    struct Spec {
        QStringList memberNames;
        QList<QColor> memberColors;
        QString title;
        QString subtitle;
        bool selected = false;
        // Instead of the group avatar: the add sign of a group still to be made.
        bool isNew = false;
    };

    explicit PlanGroupRow(const Spec &spec, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return isChecked(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void nextCheckState() override {}

private:
    RoundMark *m_mark;
};

} // namespace velto
