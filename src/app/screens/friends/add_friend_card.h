#pragma once

#include <QWidget>

#include <optional>

namespace velto {

class FriendCodeField;
class ProgressCircle;
class StadiumButton;
class TextView;

// The answer to the last friend request, and whether it says something went wrong.
struct AddMessage {
    QString text;
    bool error = false;
};

// "친구 코드로 추가": the code field, "신청" (a progress circle in its place while busy) and the
// answer to the last request under them.
class AddFriendCard : public QWidget
{
    Q_OBJECT

public:
    explicit AddFriendCard(QWidget *parent = nullptr);

    [[nodiscard]] FriendCodeField *field() const { return m_field; }
    void setBusy(bool busy);
    void setMessage(const std::optional<AddMessage> &message);

Q_SIGNALS:
    // "신청" or Enter in the field.
    void addRequested();
    // Every change of the typed code.
    void codeChanged();

private:
    void refresh();

    FriendCodeField *m_field;
    StadiumButton *m_add;
    ProgressCircle *m_progress;
    TextView *m_message;
    bool m_busy = false;
};

} // namespace velto
