#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace velto {

// The line under a borderless field: 1.5 px in the divider colour, in the accent colour while the
// field has the focus. It follows the field's focus by itself.
class FieldUnderline : public QWidget
{
    Q_OBJECT

public:
    static constexpr double thickness = 1.5;

    explicit FieldUnderline(QLineEdit *field, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QLineEdit> m_field;
};

} // namespace velto
