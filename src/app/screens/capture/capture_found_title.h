#pragma once

#include <QWidget>

namespace velto {

// "찾은 일정 N개" with the count in the accent, and, where given, a hint after it on the same
// baseline, cut with an ellipsis when the line is short of room.
class CaptureFoundTitle : public QWidget
{
    Q_OBJECT

public:
    CaptureFoundTitle(int count, double size, const QString &hint = {}, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont titleFont() const;
    [[nodiscard]] QFont hintFont() const;
    [[nodiscard]] double titleWidth() const;

    QString m_lead;
    QString m_count;
    QString m_hint;
    double m_size;
};

} // namespace velto
