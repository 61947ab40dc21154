#pragma once

#include "widgets/panel.h"

class QLineEdit;

namespace velto {

// A rounded, filled search field: a search icon and a one-line field with its hint. Its edge takes
// the accent while the field has the focus.
class SearchField : public Panel
{
    Q_OBJECT

public:
    static constexpr int fieldHeight = 40;

    explicit SearchField(const QString &hint, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *lineEdit() const { return m_edit; }
    [[nodiscard]] QString text() const;

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_edit;
};

} // namespace velto
