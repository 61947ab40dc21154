/*
 * Lays out a message for an empty result in one centered column: a small picture, a title, a hint,
 * a button and a closing line. The constructor does all the work and nothing changes afterwards.
 * The callback lives on in the button's click connection.
 */
#include "capture_none_view.h"

#include "theme/text_look.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kHint{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kRefund{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};
constexpr QSize kPicture{96, 70};

// The icons are placed by hand, without a layout. The sun takes the bottom left at (0, 16) and the
// search mark the top right at (52, 0), so they overlap by two pixels in width. The search mark is
// created later and so lies on top.
QWidget *picture()
{
    auto *box = new QWidget;
    box->setFixedSize(kPicture);
    auto *sun = new IconView(Icon::sun, 54, &VeltoColors::highlight, box);
    sun->move(0, kPicture.height() - 54);
    auto *search = new IconView(Icon::searchOff, 44, &VeltoColors::inkMuted, box);
    search->move(kPicture.width() - 44, 0);
    return box;
}
} // namespace

CaptureNoneView::CaptureNoneView(std::function<void()> again, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"capture-none"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    // With no spacing of its own, the column shows exactly the gaps added between its parts.
    column->setSpacing(0);
    // Pairs with the stretch at the end: equal shares of the free height keep the content in the
    // middle.
    column->addStretch(1);
    column->addWidget(picture(), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    auto *title = new TextView(u"일정을 찾지 못했어요"_s, textLooks::noticeHeading);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(6);
    auto *hint = new TextView(u"목록이나 하루 화면을 캡처하면 더 잘 찾아요"_s, kHint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWrapped(true);
    column->addWidget(hint);
    column->addSpacing(16);
    auto *button = new StadiumButton(u"다른 캡처 고르기"_s,
                                     {.fill = &VeltoColors::accent, .ink = std::nullopt, .cornerRadius = 16});
    button->setObjectName(u"capture-none-again"_s);
    button->setMinimumHeight(46);
    // The function is called without a check, so the caller must pass one that is not empty.
    connect(button, &QAbstractButton::clicked, this, [again = std::move(again)] { again(); });
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    auto *refund = new TextView(u"쓴 횟수는 돌려드렸어요"_s, kRefund);
    refund->setObjectName(u"capture-none-refund"_s);
    refund->setAlignment(Qt::AlignCenter);
    column->addWidget(refund);
    column->addStretch(1);
}

} // namespace velto
