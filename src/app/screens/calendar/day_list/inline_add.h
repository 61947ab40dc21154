#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;

namespace velto {

// The row that adds an all-day entry to a group: a title field, "등록" and "닫기". An empty
// title keeps the row open and its field focused.
class InlineAdd : public QWidget
{
    Q_OBJECT

public:
    InlineAdd(const QString &groupKey, const QColor &color, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *field() const { return m_field; }
    void submit();

Q_SIGNALS:
    void submitted(const QString &title);
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor m_color;
    QLineEdit *m_field;
};

} // namespace velto
