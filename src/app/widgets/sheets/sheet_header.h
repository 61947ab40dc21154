#pragma once

#include <QWidget>

namespace velto {

class StadiumButton;
class TextButton;
class TextView;

// The common top row of a sheet, 56 px high: the title in the middle, "취소" on the left and the
// confirm button on the right. Without a confirm action (setConfirmEnabled(false)) the confirm
// button is disabled the toolkit's way.
class SheetHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 56;
    // Room kept free on both sides of the title.
    static constexpr int titleMargin = 92;

    // `confirmKey`, when given, is the confirm button's stable key.
    SheetHeader(const QString &title, const QString &confirmLabel, const QString &confirmKey = {},
                QWidget *parent = nullptr);

    void setConfirmEnabled(bool enabled);
    // A label that follows the sheet's input, such as a count.
    void setConfirmLabel(const QString &label);
    [[nodiscard]] TextView *title() const { return m_title; }
    [[nodiscard]] TextButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] StadiumButton *confirmButton() const { return m_confirm; }

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void cancelled();
    void confirmed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    TextView *m_title;
    TextButton *m_cancel;
    StadiumButton *m_confirm;
};

} // namespace velto
