/*
 * Builds the small column of text beside a bubble: an optional unread count over the sending time.
 * Everything is set once in the constructor from the Spec, so a changed count or colour needs a
 * new stamp.
 */
#include "message_stamp.h"

#include "models/korean_format.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::accent, 11, QFont::Bold};
constexpr TextLook kTimeLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 11};
} // namespace

QString stampText(const QTime &time)
{
    return koreanTime(time, u"a h:mm");
}

MessageStamp::MessageStamp(const Spec &spec, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"stamp-"_s + spec.messageId);
    const Qt::Alignment side = (spec.mine ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Pushes the texts down, so the time stays on the bottom line with or without a count above
    // it.
    column->addStretch();
    // With unread 3 my message shows "3"; someone else's message shows no count whatever unread
    // holds, and neither does 0.
    if (spec.mine && spec.unread > 0) {
        auto *count = new TextView(QString::number(spec.unread), kCountLook);
        count->setObjectName(u"unread-"_s + spec.messageId);
        count->setInkColor(spec.countColor);
        column->addWidget(count, 0, side);
    }
    auto *time = new TextView(stampText(spec.sentAt.time()), kTimeLook);
    time->setObjectName(u"stamp-time-"_s + spec.messageId);
    time->setInkColor(spec.timeColor);
    column->addWidget(time, 0, side);
}

} // namespace velto
