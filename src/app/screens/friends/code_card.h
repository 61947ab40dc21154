#pragma once

#include <QWidget>

class QLabel;

namespace velto {

class LogoMark;
class StadiumButton;

// The user's own friend code on a warm gradient card with a soft glow and the logo: the code as
// text one can select, with "복사" and "초대 링크 보내기" under it.
class CodeCard : public QWidget
{
    Q_OBJECT

public:
    explicit CodeCard(const QString &code, QWidget *parent = nullptr);

    [[nodiscard]] const QString &code() const { return m_code; }

Q_SIGNALS:
    void copyRequested();
    void shareRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showCode();

    QString m_code;
    QLabel *m_codeLabel;
    LogoMark *m_logo;
};

} // namespace velto
