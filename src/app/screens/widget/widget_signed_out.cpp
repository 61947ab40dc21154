/*
 * Stacks a title, a message and a button in the middle of the card and passes the button's press
 * to the callback given by the owner.
 */
#include "widget_signed_out.h"

#include "widgets/buttons/stadium_button.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kMessageLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

} // namespace

WidgetSignedOut::WidgetSignedOut(std::function<void()> openApp, QWidget *parent) : QWidget(parent)
{
    auto *title = new TextView(u"벨토에 로그인해 주세요"_s, kTitleLook);
    title->setObjectName(u"widget-signed-out"_s);
    title->setAlignment(Qt::AlignCenter);
    auto *message = new TextView(u"로그인하면 일정이 여기에 보여요"_s, kMessageLook);
    message->setAlignment(Qt::AlignCenter);
    // Lets the message break into more lines where the card is narrow.
    message->setWrapped(true);
    auto *open = new StadiumButton(u"앱 열기"_s, {});
    open->setObjectName(u"widget-open-app"_s);
    // The connection owns the callback and calls it without a test, so it must hold a function.
    connect(open, &StadiumButton::clicked, this, [openApp = std::move(openApp)] { openApp(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which keeps the group
    // centred vertically.
    column->addStretch();
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(message);
    column->addSpacing(14);
    column->addWidget(open, 0, Qt::AlignHCenter);
    column->addStretch();
}

} // namespace velto
