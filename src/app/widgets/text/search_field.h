#pragma once

#include <QWidget>

class QLineEdit;

namespace velto {

// A one-line field to filter a list by: a rounded fill in the search colour without a border, a
// search icon in front and the hint in the muted colour. Clicking anywhere on it types into it.
class SearchField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fieldHeight = 40;

    // `key` is the input's stable key.
    SearchField(const QString &hint, const QString &key, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] QString text() const;

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLineEdit *m_input;
};

} // namespace velto
