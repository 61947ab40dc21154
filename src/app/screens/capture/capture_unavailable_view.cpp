/*
 * Stacks an icon, a heading, a message and a button in the middle of the view and calls the given
 * callback on each click. It keeps no state and does not change after a click, so replacing it
 * once the retry succeeds is up to its owner.
 */
#include "capture_unavailable_view.h"

#include "theme/text_look.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kMessage{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
} // namespace

CaptureUnavailableView::CaptureUnavailableView(std::function<void()> retry, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    // Together with the stretch at the end this centres the group vertically.
    column->addStretch(1);
    column->addWidget(new IconView(Icon::cloudOff, 48, &VeltoColors::inkMuted), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    auto *title = new TextView(u"AI 캡처를 지금은 쓸 수 없어요"_s, textLooks::noticeHeading);
    title->setObjectName(u"capture-unavailable"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWrapped(true);
    // Added without a layout alignment, so the heading gets the full width to wrap in; the
    // centring is done inside the text view.
    column->addWidget(title);
    column->addSpacing(6);
    auto *message =
        new TextView(u"서버 준비가 아직 안 됐거나 연결이 불안정해요.\n잠시 뒤에 다시 해 주세요."_s, kMessage);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWrapped(true);
    column->addWidget(message);
    column->addSpacing(16);
    auto *button = new StadiumButton(
        u"다시 시도"_s,
        {.fill = &AppColorScheme::surface, .ink = ThemeColor(&VeltoColors::accent), .weight = QFont::Bold});
    button->setObjectName(u"capture-retry"_s);
    button->setMinimumHeight(44);
    // The callback must have a target: calling an empty std::function throws.
    connect(button, &QAbstractButton::clicked, this, [retry = std::move(retry)] { retry(); });
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace velto
