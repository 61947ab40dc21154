/*
 * Stacks a heading, two example cards side by side and a notice, all fixed when built. The cards
 * share the width equally through their stretch factors. The object name and the tour mark go on
 * the whole block, so they cover the heading and the notice as well as the cards.
 */
#include "capture_examples.h"

#include "capture_example_card.h"
#include "theme/text_look.h"
#include "widgets/notice_box.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_mark.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kHeading{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 14, QFont::ExtraBold};
} // namespace

CaptureExamples::CaptureExamples(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new TextView(u"이런 캡처가 잘 읽혀요"_s, kHeading));
    auto *cards = new QHBoxLayout;
    cards->setSpacing(10);
    // The bars are shares of the sketch's inner width, listed from top to bottom; here the
    // longest, middle one stands out in the accent.
    cards->addWidget(new CaptureExampleCard(u"대화 캡처"_s, u"약속 이야기가 보이게"_s,
                                            {{.width = 0.5}, {.width = 0.8, .accent = true}, {.width = 0.6}}),
                     1);
    cards->addWidget(new CaptureExampleCard(u"일정 목록 화면"_s, u"날짜·시간이 보이게"_s,
                                            {{.width = 0.9, .tone = 1}, {.width = 0.9}, {.width = 0.9, .tone = 2}}),
                     1);
    column->addLayout(cards);
    column->addWidget(new NoticeBox(u"월간 달력 화면은 제목이 잘려서 덜 정확할 수 있어요"_s, noticeLooks::advice));
    // The guided tour points at the examples wherever a layout shows them.
    setObjectName(u"capture.examples"_s);
    TourMark::on(this);
}

} // namespace velto
