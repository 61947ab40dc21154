#include "message_row.h"

#include "models/korean_format.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kDayLabelSpace = 10;
constexpr TextLook kDayLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kSenderLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
} // namespace

QString dayLabelText(const QDate &day)
{
    return koreanDate(day, u"M월 d일 EEEE");
}

MessageRow::MessageRow(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                       const PollBubbleMaker &pollBubble, QWidget *parent)
    : QWidget(parent)
{
    const QString &id = spec.bubble.message.id;
    setObjectName(u"row-"_s + id);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (spec.dayLabel) {
        auto *label = new TextView(*spec.dayLabel, kDayLook);
        label->setObjectName(u"day-"_s + id);
        column->addSpacing(kDayLabelSpace);
        column->addWidget(label, 0, Qt::AlignHCenter);
        column->addSpacing(kDayLabelSpace);
    }
    if (spec.sender) {
        auto *sender = new TextView(*spec.sender, kSenderLook);
        sender->setObjectName(u"sender-"_s + id);
        sender->setInkColor(spec.bubble.look.overText);
        sender->setElided(true);
        column->addWidget(sender);
    }
    auto *bubble = makeMessageBubble(spec.bubble, actions, theme, pollBubble);
    bubble->setObjectName(u"msg-"_s + id);
    column->addWidget(bubble);
}

} // namespace velto
