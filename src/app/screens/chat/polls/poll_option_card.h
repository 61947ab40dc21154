#pragma once

#include <QWidget>

class QLineEdit;

namespace velto {

class IconButton;
class OptionHandle;
class OptionMark;
class TextView;

// One option of the poll composer: its mark, its field and, while there are more than two options,
// the remove button and the drag handle, with the duplicate note under it. The keys of its parts
// follow its place in the list, the card's own key its option's id.
class PollOptionCard : public QWidget
{
    Q_OBJECT

public:
    struct State {
        int position = 0;
        bool multi = false;
        bool duplicate = false;
        bool movable = false;
    };

    explicit PollOptionCard(int id, QWidget *parent = nullptr);

    [[nodiscard]] int id() const { return m_id; }
    [[nodiscard]] QLineEdit *field() const { return m_field; }
    [[nodiscard]] OptionHandle *handle() const { return m_handle; }
    void setState(const State &state);
    // A text from outside (a date), without a selection in the field.
    void setText(const QString &text);

Q_SIGNALS:
    void edited();
    void submitted();
    void removeAsked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_id;
    State m_state;
    QWidget *m_box;
    OptionMark *m_mark;
    QLineEdit *m_field;
    IconButton *m_remove;
    OptionHandle *m_handle;
    TextView *m_duplicateNote;
};

} // namespace velto
