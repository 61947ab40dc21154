#pragma once

#include "models/chat_texts.h"

#include <QWidget>

namespace velto {

// The count of unread messages on the social tab: a pill in the primary colour, shown only while
// something is unread.
class UnreadBadge : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pillHeight = 18;

    explicit UnreadBadge(QWidget *parent = nullptr);

    void setCount(int count);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] QString text() const { return unreadCountText(m_count); }
    // Takes the size of the count's text; a badge with nothing to show keeps whatever size it has.
    void fitToText();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont textFont() const;

    int m_count = 0;
};

} // namespace velto
