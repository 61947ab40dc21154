#pragma once

#include "base/scheduler.h"
#include "models/chat_style.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace velto {

namespace state {
class Container;
} // namespace state

class ChatStylePreview;
class IconButton;
class KeyedGrid;
class NoticeBox;
class SegmentedControl;
class TextButton;
class TextView;

// The look of the chat rooms: the room's background (a colour or a picture of the user's own) and
// the colours of the user's bubbles and of other people's, on a live sample conversation. Every
// choice is stored at once, and a picture's file goes only once the look that no longer names it is
// stored; "되돌리기" brings the defaults back after asking. It lays itself out
// over the whole height it gets: its own header, the sample, and a scrolling part.
class ChatSettingsBody : public QWidget
{
    Q_OBJECT

public:
    enum class Target { background, mine, theirs };

    explicit ChatSettingsBody(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] Target target() const { return m_target; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showStyle();
    void showSwatches();
    void select(Target target);
    void syncCode();
    void apply(quint32 color);
    void chooseDefault();
    void codeEdited(const QString &text);
    void setNotice(const std::optional<QString> &notice);
    void store(const ChatStyle &style);
    ScreenAction openWheel();
    ScreenAction pickPicture();
    void removePicture();
    ScreenAction reset();
    [[nodiscard]] std::optional<quint32> storedColor(Target target) const;
    [[nodiscard]] std::optional<QString> pictureFile() const;

    state::Container &m_container;
    ChatStyle m_style;
    std::optional<QString> m_folder;
    Target m_target = Target::background;
    BusyFlag m_busy;
    Timer m_noticeTimer;
    IconButton *m_back;
    ChatStylePreview *m_preview;
    SegmentedControl *m_tabs = nullptr;
    KeyedGrid *m_swatches;
    TextButton *m_removePicture;
    QWidget *m_codeSquare;
    QLineEdit *m_code;
    QWidget *m_applied;
    TextView *m_codeHint;
    QWidget *m_inkHint;
    NoticeBox *m_inkNotice;
    QWidget *m_inkLine;
};

} // namespace velto
