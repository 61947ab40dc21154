#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QPlainTextEdit;

namespace velto {

// The input bar's text: a plain text edit on a rounded fill without an outline, one line that grows
// to four and then scrolls, holding at most maxLength perceived characters.
class MessageField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxLength = 1000;

    explicit MessageField(QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *input() const { return m_input; }
    // None: the theme's page colour and text colours.
    void setColors(const std::optional<QColor> &fill, const std::optional<QColor> &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTextColor();

    QPlainTextEdit *m_input;
    std::optional<QColor> m_fill;
    std::optional<QColor> m_text;
};

} // namespace velto
