#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// What a swipe of a message row moves: the sender's name, the bubble and the reaction pills, one
// under the other, the pills on the sender's side. A row given a new spec hands its parts over
// again; a part handed over again stays as it is, so a bubble that keeps its widget keeps the
// pointer's press and hover.
class MessageBlock final : public QWidget
{
    Q_OBJECT

public:
    explicit MessageBlock(bool mine, QWidget *parent = nullptr);

    // Any part may be null. The parts not given again go once the event loop comes round, since
    // the pointer may be on its way through one.
    void setParts(QWidget *sender, QWidget *bubble, QWidget *pills);
    [[nodiscard]] QWidget *bubble() const { return m_bubble; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeParts();
    [[nodiscard]] QList<QWidget *> parts() const;
    [[nodiscard]] int pillsWidth(int width) const;

    QWidget *m_sender = nullptr;
    QWidget *m_bubble = nullptr;
    QWidget *m_pills = nullptr;
    bool m_mine;
};

} // namespace velto
