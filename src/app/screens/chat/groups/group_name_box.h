#pragma once

#include "widgets/motion/animated.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLineEdit;

namespace velto {

class GroupAvatar;
class TextView;

// The name of a new group room: a preview of the room's avatar, the label over a field of at most
// 20 characters whose hint names the picked friends, and the count of characters typed. Its border
// turns to the accent while the field has the focus.
class GroupNameBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int nameLimit = 20;

    explicit GroupNameBox(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *field() const { return m_field; }
    // The picked friends' nicknames and colours, in pick order.
    void setPicked(const QStringList &names, const QList<QColor> &colors);

Q_SIGNALS:
    void edited();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void follow();
    [[nodiscard]] QColor borderColor() const;

    QLineEdit *m_field;
    GroupAvatar *m_avatar;
    QWidget *m_noAvatar;
    TextView *m_label;
    TextView *m_count;
    Animated<QColor> m_border;
};

} // namespace velto
