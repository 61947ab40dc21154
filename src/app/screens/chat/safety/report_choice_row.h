#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <QFont>

namespace velto {

// One tappable choice of the report sheet: a 22-px mark (filled in the accent colour when on, an
// empty one in the muted colour when off) and its label. A tap only reports clicked(); the sheet
// decides what is on.
class ReportChoiceRow : public Pressable
{
    Q_OBJECT

public:
    struct Look {
        Icon markOn;
        Icon markOff;
        int verticalPadding;
        // The label turns extra-bold while on.
        bool boldWhenOn;
    };

    ReportChoiceRow(const QString &label, Look look, QWidget *parent = nullptr);

    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return isChecked(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    Look m_look;
};

} // namespace velto
