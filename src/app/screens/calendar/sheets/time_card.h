#pragma once

#include <QWidget>

#include <optional>

namespace velto {

class TimeCardBox;

// One end of a time range as a card: its label (and a note such as "다음 날"), the half of the day
// and the time on a 12-hour dial. The inner box carries the key "time-card-<label>-on" while
// selected, "-off" otherwise, so that a user may key the card itself.
class TimeCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumHeight = 84;

    TimeCard(const QString &label, int minuteOfDay, bool selected, std::optional<QString> note = std::nullopt,
             QWidget *parent = nullptr);

    void setMinute(int minuteOfDay);
    void setSelected(bool selected);
    void setNote(const std::optional<QString> &note);
    [[nodiscard]] TimeCardBox *box() const { return m_box; }

Q_SIGNALS:
    void tapped();

private:
    TimeCardBox *m_box;
};

// What assistive technology reads for a card: "시작 시간 오후 3시 5분".
[[nodiscard]] QString timeCardAnnouncement(const QString &label, int minuteOfDay);

} // namespace velto
