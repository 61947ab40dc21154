/*
 * Makes a filled card holding one wrapped sentence; the kind given to the constructor picks both
 * the sentence and the object name, and no method changes them later, so another kind needs
 * another card.
 */
#include "free_day_notice.h"

#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 16;
constexpr double kRadius = 16;
constexpr TextLook kNoticeLook{&AppTextTheme::bodyMedium, &VeltoColors::freeInk};

} // namespace

FreeDayNotice::FreeDayNotice(Kind kind, QWidget *parent)
    : Panel({.fill = &VeltoColors::freeFill, .radius = kRadius}, parent)
{
    const bool pickHint = kind == Kind::pickHint;
    setObjectName(pickHint ? u"free-nobody"_s : u"free-loading"_s);
    auto *text = new TextView(pickHint ? u"함께 비는 날을 볼 친구를 위에서 한 명 이상 골라 주세요"_s
                                       : u"비는 날을 계산하는 중…"_s,
                              kNoticeLook);
    // The sentences are longer than a narrow panel, so they break inside the padding.
    text->setWrapped(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->addWidget(text);
}

} // namespace velto
