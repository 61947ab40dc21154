#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/motion/animated.h"

#include <optional>

namespace velto {

// The pressed box of a TimeCard: it paints the card and keeps its state.
class TimeCardBox : public Pressable
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{150};

    TimeCardBox(const QString &label, int minuteOfDay, bool selected, std::optional<QString> note,
                QWidget *parent = nullptr);

    void setMinute(int minuteOfDay);
    void setSelected(bool selected);
    void setNote(const std::optional<QString> &note);
    [[nodiscard]] int minute() const { return m_minute; }
    // "3:05": the hour on a 12-hour dial and the minute.
    [[nodiscard]] QString clockText() const;
    [[nodiscard]] const std::optional<QString> &note() const { return m_note; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    void restate();

    QString m_label;
    int m_minute;
    std::optional<QString> m_note;
    Animated<double> m_outline;
};

} // namespace velto
