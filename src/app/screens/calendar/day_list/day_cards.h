#pragma once

#include "models/birthday.h"
#include "widgets/desktop/pressable.h"

#include <QWidget>

namespace velto {

// A birthday of the day: the birthday tile, the name and "생일 · 3월 7일".
class BirthdayCard : public QWidget
{
    Q_OBJECT

public:
    explicit BirthdayCard(const BirthdayEntry &entry, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The day memo: the memo tile, its text and "메모 · 누르면 고치기". A tap opens the memo pad where
// the pointer was let go.
class MemoCard : public Pressable
{
    Q_OBJECT

public:
    explicit MemoCard(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void opened(QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace velto
