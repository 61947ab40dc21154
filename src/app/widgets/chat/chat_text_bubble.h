#pragma once

#include "widgets/motion/animated.h"
#include "widgets/paint/rounded_path.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

// What a chat text bubble shows.
struct ChatTextBubbleSpec {
    QString text;
    QColor background;
    QColor textColor;
    bool mine = false; // the user's own message: the small corner at the bottom right
    bool bordered = false;
    bool italic = false;
    std::optional<double> maxWidth; // 68 % of the window's width when none

    friend bool operator==(const ChatTextBubbleSpec &, const ChatTextBubbleSpec &) = default;
};

// How a bubble is drawn; its changes glide over 200 ms.
struct ChatBubbleLook {
    QColor fill;
    QColor border;
    CornerRadii corners;

    friend bool operator==(const ChatBubbleLook &, const ChatBubbleLook &) = default;
};

[[nodiscard]] ChatBubbleLook lerp(const ChatBubbleLook &from, const ChatBubbleLook &to, double t);

// The bubble of a chat message: the text, wrapped within the bubble's largest width, on a rounded
// fill whose corner on the sender's side is small. The text is shown as plain text. A long press
// (held, right click or the menu key) reports longPressed().
class ChatTextBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{200};

    explicit ChatTextBubble(ChatTextBubbleSpec spec, QWidget *parent = nullptr);

    void setSpec(const ChatTextBubbleSpec &spec);
    [[nodiscard]] double maxWidth() const;
    [[nodiscard]] ChatBubbleLook shownLook() const { return m_look.value(); }
    [[nodiscard]] ChatBubbleLook lookFor(const ChatTextBubbleSpec &spec) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void longPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont textFont() const;

    ChatTextBubbleSpec m_spec;
    Animated<ChatBubbleLook> m_look;
};

} // namespace velto
