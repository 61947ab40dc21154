#pragma once

#include "models/reactions.h"

#include <QWidget>

#include <optional>

namespace velto {

class ReactionButton;

// The three reaction buttons a swipe reveals beside a message, like, heart and check, each in a
// slot of `slotWidth`; my current kind sits on a soft accent disc.
class ReactionStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int slotWidth = 52;
    static constexpr int stripWidth = 3 * slotWidth;

    explicit ReactionStrip(QWidget *parent = nullptr);

    void setMyKind(const std::optional<ReactionKind> &kind);

Q_SIGNALS:
    void chosen(velto::ReactionKind kind);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ReactionButton *> m_buttons;
};

} // namespace velto
