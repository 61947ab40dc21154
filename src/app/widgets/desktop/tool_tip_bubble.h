#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// A tooltip's window: its text on a rounded box in the colours of the theme its item is under, a
// long text wrapped in lines of a readable width.
class ToolTipBubble : public QWidget
{
    Q_OBJECT

public:
    ToolTipBubble(const QString &text, QWidget *owner);

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont textFont() const;

    QString m_text;
    QPointer<QWidget> m_owner;
};

} // namespace velto
