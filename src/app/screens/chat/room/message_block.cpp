/*
 * Stacks up to three widgets from top to bottom without a QLayout, doing a layout's work by hand.
 * heightForWidth measures the stack and placeParts sets the geometry; both walk parts(), so they
 * agree on the order and on leaving out null parts. New parts, a resize and a part's layout
 * request each end in placeParts.
 */
#include "message_block.h"

#include "widgets/wanted_height.h"

#include <QEvent>

#include <algorithm>

namespace velto {

namespace {

// The pills are drawn this much higher than their place, tucking under the bubble.
constexpr int kPillsTuck = 2;

} // namespace

MessageBlock::MessageBlock(bool mine, QWidget *parent) : QWidget(parent), m_mine(mine)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MessageBlock::setParts(QWidget *sender, QWidget *bubble, QWidget *pills)
{
    const QList<QWidget *> before = parts();
    m_sender = sender;
    m_bubble = bubble;
    m_pills = pills;
    const QList<QWidget *> now = parts();
    for (QWidget *part : before) {
        // The old part is hidden at once because deleteLater leaves it alive for a while, and it
        // would otherwise still be drawn among the new ones.
        if (!now.contains(part)) {
            part->hide();
            part->deleteLater();
        }
    }
    for (QWidget *part : now) {
        // Changing a widget's parent hides it, so a part that is new here has to be shown again.
        if (part->parentWidget() != this) {
            part->setParent(this);
            part->show();
        }
    }
    updateGeometry();
    placeParts();
}

QSize MessageBlock::sizeHint() const
{
    int width = 0;
    for (const QWidget *part : parts())
        width = std::max(width, part->sizeHint().width());
    return {width, heightForWidth(width)};
}

int MessageBlock::heightForWidth(int width) const
{
    int height = 0;
    for (const QWidget *part : parts())
        height += wantedHeight(part, part == m_pills ? pillsWidth(width) : width);
    return height;
}

bool MessageBlock::event(QEvent *event)
{
    // A part asks for another height (a poll whose results came): the block has no layout to pass
    // that on, so it asks its own parent and places its parts anew.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeParts();
    }
    return QWidget::event(event);
}

void MessageBlock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void MessageBlock::placeParts()
{
    int y = 0;
    for (QWidget *part : parts()) {
        if (part == m_pills) {
            const int width = pillsWidth(this->width());
            const int height = wantedHeight(part, width);
            // In a block 300 wide, pills 80 wide start at 220 when the message is mine, else at 0.
            // Only the drawing moves up by the tuck: y still grows by the full height, which keeps
            // the total equal to heightForWidth.
            part->setGeometry(m_mine ? this->width() - width : 0, y - kPillsTuck, width, height);
            y += height;
            continue;
        }
        const int height = wantedHeight(part, width());
        part->setGeometry(0, y, width(), height);
        y += height;
    }
}

QList<QWidget *> MessageBlock::parts() const
{
    QList<QWidget *> shown;
    for (QWidget *part : {m_sender, m_bubble, m_pills}) {
        if (part != nullptr)
            shown.append(part);
    }
    return shown;
}

int MessageBlock::pillsWidth(int width) const
{
    // Needs pills: callers come here only for a part equal to m_pills, and parts() holds no null.
    return std::min(width, m_pills->sizeHint().width());
}

} // namespace velto
