#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace velto {

// The report sheet's optional detail: a text of several lines on the paper fill with rounded
// corners and no outline, two to four lines high, that refuses input past maxLength perceived characters.
class ReportDetailField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxLength = 300;

    explicit ReportDetailField(QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *input() const { return m_input; }
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPlainTextEdit *m_input;
};

} // namespace velto
