#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <optional>

namespace velto {

class TextView;

// What a plan card shows. An event card shared in a chat is drawn as one too, with its own
// caption and time.
struct PlanCardSpec {
    QString title;
    QDateTime start;
    QDateTime end;
    QColor stripColor;
    QString caption = QStringLiteral("약속 제안");
    Icon captionIcon = Icon::eventAvailable;
    // None: timeText of the start and end.
    std::optional<QString> time;
};

// The card of a plan proposal: a coloured strip on the left, then its caption ("약속 제안"), the title in at most
// three lines, the day and the time, and the footer the caller gives (a join button, a note). At
// most 260 pixels wide. A long press anywhere on it reports longPressed().
class PlanCardBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumCardWidth = 260;

    PlanCardBox(const PlanCardSpec &spec, QWidget *footer, QWidget *parent = nullptr);

    // Whether the plan covers whole days: it starts as its day begins (seconds aside) and lasts at
    // least as long as that day.
    [[nodiscard]] static bool allDay(const QDateTime &start, const QDateTime &end);
    // "하루 종일", or the two times of day in Korean clock text ("오전 9시 – 오전 10시 30분").
    [[nodiscard]] static QString timeText(const QDateTime &start, const QDateTime &end);

    [[nodiscard]] const TextView *titleLine() const { return m_title; }
    [[nodiscard]] const TextView *dateLine() const { return m_date; }
    [[nodiscard]] const TextView *timeLine() const { return m_time; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    void longPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The card's column, in a widget of its own: a layout of the card itself would be asked for
    // its height at widths the card never takes.
    QWidget *m_content;
    TextView *m_title;
    TextView *m_date;
    TextView *m_time;
    QColor m_strip;
};

// The join button under a plan card: "참석하기" across the card in the given colours. Without an
// action it looks the same and does nothing.
class PlanJoinButton : public Pressable
{
    Q_OBJECT

public:
    static constexpr int buttonHeight = 44;

    PlanJoinButton(bool active, const QColor &background, const QColor &textColor, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QColor m_textColor;
};

} // namespace velto
