#pragma once

#include "widgets/motion/animated.h"

#include <QWidget>

class QLineEdit;

namespace velto {

class IconButton;
class IconView;
class TextView;

// What a field of the signed-out pages takes: it sets the input method's hints, and a password
// hides its characters behind a show/hide button.
enum class AuthInput { email, password, newPassword, nickname };

// A labelled text field in a rounded box: the label above the input, an optional confirmation
// with a check mark inside the box, an optional error under it that also colours the border.
// A press anywhere on the box gives the input the focus. Enter is reported only outside an
// input-method composition.
class AuthField : public QWidget
{
    Q_OBJECT

public:
    AuthField(const QString &label, AuthInput input, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    // Typing stops at this many characters; no counter is shown.
    void setMaxLength(int length);
    // Empty: none.
    void setErrorText(const QString &error);
    void setOkText(const QString &ok);
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] QString okText() const;
    // Whether a password's characters are shown.
    [[nodiscard]] bool isRevealed() const { return m_revealed; }

Q_SIGNALS:
    // Every edit by the user.
    void edited(const QString &text);
    void submitted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleInput();
    void showFocus();
    void setRevealed(bool revealed);
    [[nodiscard]] bool isObscure() const;

    AuthInput m_kind;
    QWidget *m_box;
    TextView *m_label;
    QLineEdit *m_input;
    QWidget *m_ok;
    TextView *m_okText;
    IconButton *m_reveal = nullptr;
    TextView *m_error;
    bool m_revealed = false;
    Animated<QColor> m_border;
    Animated<double> m_borderWidth;
};

} // namespace velto
