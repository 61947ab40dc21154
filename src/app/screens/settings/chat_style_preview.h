#pragma once

#include "models/chat_style.h"
#include "widgets/motion/animated.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace velto {

class ChatTextBubble;
class FriendAvatar;
class TextView;

// A short sample conversation in a chat look: the room's background (its colour, or its picture
// under a dark veil), the other person's bubble and the user's own, with the date and the time in
// a colour that reads on the background. A change while it is shown glides from the look before.
class ChatStylePreview : public QWidget
{
    Q_OBJECT

public:
    explicit ChatStylePreview(QWidget *parent = nullptr);

    // `file`: the background picture's full path, none without one.
    void setStyle(const ChatStyle &style, const std::optional<QString> &file);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // `glide`: the backdrop moves to the new look over a short time instead of at once.
    void refresh(bool glide);
    [[nodiscard]] QColor background() const;

    ChatStyle m_style;
    std::optional<QString> m_file;
    QImage m_picture;
    TextView *m_date;
    TextView *m_time;
    FriendAvatar *m_avatar;
    ChatTextBubble *m_theirs;
    ChatTextBubble *m_mine;
    // The colour under the picture, or the background alone, and how much of the picture shows.
    Animated<QColor> m_fill;
    Animated<double> m_pictureShown;
};

} // namespace velto
