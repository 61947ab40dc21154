#pragma once

#include <QWidget>

namespace velto {

class LogoMark;
class PillCountBadge;
class StadiumButton;
class TextButton;
class TextView;

// The top row of the sheets that send something to friends, 56 px high: an optional logo mark and
// the title in the middle, "취소" on the left and on the right an accent pill with the action and a
// count badge. Without an action (setActionEnabled(false)) the pill keeps its colours at 40 %.
class PillSheetHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;
    static constexpr int titleMargin = 96;

    struct Options {
        bool showLogo = false;
        // Shows the badge with a count of 0 too.
        bool showCountAtZero = false;
        QString actionKey;
        QString countKey;
    };

    PillSheetHeader(const QString &title, const QString &actionLabel, Options options, QWidget *parent = nullptr);

    void setCount(int count);
    void setActionEnabled(bool enabled);
    [[nodiscard]] TextView *title() const { return m_title; }
    [[nodiscard]] TextButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] StadiumButton *pill() const { return m_pill; }
    // The badge, shown while the count is above 0 or zero is to be shown.
    [[nodiscard]] QWidget *badge() const;

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void cancelled();
    void actionTriggered();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    Options m_options;
    LogoMark *m_logo = nullptr;
    TextView *m_title;
    TextButton *m_cancel;
    StadiumButton *m_pill;
    PillCountBadge *m_badge;
};

} // namespace velto
