#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace velto {

class ToolTipBubble;

// The program's tooltips, in place of Qt's: drawn in the theme's colours with room around the
// words, and put below the item they belong to (above it when the screen ends there), never over
// it. They also show when the keyboard moves the focus to an item, for those who do not point,
// until the pointer comes to something else; focus that code gives back brings none. One lives on
// the application; it takes the tooltip events of every widget.
class ToolTips : public QObject
{
    Q_OBJECT

public:
    // The room between an item and its tooltip.
    static constexpr int gap = 8;

    explicit ToolTips(QObject *parent = nullptr);
    ~ToolTips() override;

    // The bubble on screen, or none.
    [[nodiscard]] QWidget *shown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFor(QWidget *owner);
    void hide();

    QPointer<QWidget> m_owner;
    QPointer<ToolTipBubble> m_bubble;
};

} // namespace velto
