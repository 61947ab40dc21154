#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <optional>

namespace velto {

// A fully rounded choice of the calendar's sheets: chosen, its label in bold accent on the soft
// accent; otherwise in medium soft ink on the chip fill. The pill stands in a taller tap area.
// A tap reports clicked(); the owner decides what is chosen.
class SoftPill : public Pressable
{
    Q_OBJECT

public:
    struct Look {
        int pillHeight = 34;
        // Room above and below the pill that still takes taps.
        int tapMargin = 5;
        // Room left and right of the pill.
        int sideMargin = 0;
        // Before the label while not chosen, after it while chosen.
        std::optional<Icon> offIcon;
        std::optional<Icon> onIcon;
    };

    SoftPill(const QString &label, Look look, QWidget *parent = nullptr);

    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return isChecked(); }
    // Keys the pill "<stem>-on" while chosen and "<stem>-off" otherwise.
    void setKeyStem(const QString &stem);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] std::optional<Icon> shownIcon() const;
    void rekey();

    Look m_look;
    QString m_keyStem;
};

} // namespace velto
