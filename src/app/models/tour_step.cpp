/*
 * Holds the texts of the guided tour, one fixed list of steps per tab, and picks a list by the
 * tab's name. Each list is a function-local static: it is built on the first call, and later calls
 * return a reference to the same list. Callers therefore share one read-only copy. tourStepIds
 * reduces such a list, or a part of it, to its ids.
 */
#include "tour_step.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The order of the entries is the order of the tour. An id's prefix need not be the tab's name:
// the menu step belongs to this list although its id begins with "shell".
const QList<TourStep> &calendarSteps()
{
    // Neighbouring literals are joined into one string before the _s suffix applies, with nothing
    // put between them, so a piece that breaks between words must carry the space itself. Steps
    // without a longer explanation end in std::nullopt.
    static const QList<TourStep> steps{
        {u"calendar.new"_s, 1, u"새 일정 만들기"_s, u"눌러서 고른 날의 일정을 만들어요."_s,
         u"제목만 써도 저장돼요. 시간·빛깔·메모는 나중에 고쳐도 돼요."_s},
        {u"calendar.today"_s, 1, u"오늘로 돌아오기"_s, u"다른 달을 보고 있어도 한 번에 오늘로 돌아와요."_s,
         std::nullopt},
        {u"calendar.freeDay"_s, 1, u"다 같이 비는 날 찾기"_s, u"친구들과 모두 비어 있는 날을 노랗게 보여 줘요."_s,
         u"버튼을 누르고 위쪽에서 함께 볼 친구를 고르세요. 노란 날을 누르면 약속을 잡을 수 있어요."_s},
        {u"calendar.friends"_s, 1, u"친구 줄"_s, u"내 얼굴은 내 달력, 친구 얼굴은 그 친구의 달력이에요."_s,
         u"친구를 누르면 그 친구의 달력이 옆으로 밀려 나와요. + 로 친구를 추가해요."_s},
        {u"calendar.grid"_s, 1, u"달력과 완료 링"_s,
         u"날짜를 누르면 아래에 그 날의 일정이 나와요. 일정을 등록하고 완료 체크를 하면, 날짜 숫자를 감싼 링이 마친 "
         u"만큼 차올라요."_s,
         u"1) + 로 일정을 등록해요.\n"
         u"2) 아래 목록에서 일정 왼쪽 동그라미를 눌러 완료 체크를 해요.\n"
         u"3) 링이 12시 방향부터 시계 방향으로 차올라요. 일정 4개 중 1개를 마치면 4분의 1, 모두 마치면 링이 꽉 차고 "
         u"작은 노란 체크 표시가 붙어요.\n"
         u"일정이 없는 날에는 링이 없어요. 좌우로 밀면 달이 넘어가요."_s},
        {u"calendar.memoDay"_s, 2, u"날짜 메모"_s,
         u"일정은 아니지만 그 날 적어 두고 싶은 글을 메모로 남길 수 있어요."_s,
         u"날짜를 길게 누르면 메모장이 열려요. 메모를 쓰면 날짜에 작은 메모 배지가 달리고, 그 날을 누르면 일정 위에 "
         u"메모 카드가 나와요. 카드를 누르면 고칠 수 있어요."_s},
        {u"calendar.dayList"_s, 1, u"선택한 날의 일정"_s, u"그 날의 일정이 모여 있어요."_s,
         u"왼쪽 동그라미를 눌러 완료 체크를 하면 달력의 링이 차올라요. 연필로 고치고, + 로 사진을 담아요. 메모가 있는 "
         u"날은 맨 위에 메모 카드가 나와요."_s},
        {u"shell.menu"_s, 1, u"메뉴"_s, u"캘린더·친구·캡처 등록·소셜·설정으로 옮겨 다녀요."_s,
         u"캡처 등록은 약속 대화를 찍은 사진으로 일정을 한 번에 만드는 기능이에요."_s},
    };
    return steps;
}

// Follows the way a friendship comes about: sharing one's own code, entering another's, then
// answering requests in the list.
const QList<TourStep> &friendsSteps()
{
    static const QList<TourStep> steps{
        {u"friends.code"_s, 1, u"내 친구 코드"_s, u"이 코드를 친구에게 알려 주면 친구가 나를 추가할 수 있어요."_s,
         u"복사 또는 공유 버튼을 눌러 보내세요."_s},
        {u"friends.add"_s, 1, u"친구 코드로 추가"_s, u"친구의 코드를 입력하고 추가를 누르면 친구 신청이 가요."_s,
         u"상대가 수락하면 서로의 달력을 볼 수 있는 친구가 돼요."_s},
        {u"friends.list"_s, 1, u"친구 목록"_s, u"친구를 누르면 그 친구의 달력을 볼 수 있어요."_s,
         u"받은 신청은 여기에서 수락하거나 거절해요."_s},
    };
    return steps;
}

// The first step explains how to hand in a picture, the second which pictures suit and that found
// entries reach the calendar only after they are confirmed.
const QList<TourStep> &captureSteps()
{
    static const QList<TourStep> steps{
        {u"capture.pick"_s, 1, u"캡처로 일정 등록"_s,
         u"약속 대화를 캡처해서 올리면 AI 가 날짜와 시간을 읽어 일정 후보를 만들어 줘요."_s,
         u"사진 보관함에서 고르거나, 이 자리로 끌어다 놓거나, 붙여넣기(맥 ⌘V · 윈도우 Ctrl+V)하세요."_s},
        {u"capture.examples"_s, 1, u"이런 캡처를 올려요"_s,
         u"메신저 대화, 예약 문자, 공지 사진처럼 날짜가 적힌 화면이면 돼요."_s,
         u"찾은 일정은 확인하고 고친 뒤 \"담기\"를 눌러야 내 캘린더에 들어가요."_s},
    };
    return steps;
}

// The gestures and tools inside a chat are described in the longer texts here, since these steps
// point at the chat list and its buttons.
const QList<TourStep> &socialSteps()
{
    static const QList<TourStep> steps{
        {u"social.newChat"_s, 1, u"새 대화"_s, u"친구를 골라 1:1 대화를 시작해요."_s, std::nullopt},
        {u"social.newGroup"_s, 1, u"단체방 만들기"_s, u"친구 2명 이상을 골라 단체방을 만들어요."_s,
         u"대화방에서 일정 카드 보내기, 약속 잡기, 투표 만들기를 쓸 수 있어요."_s},
        {u"social.list"_s, 1, u"대화 목록"_s, u"대화를 누르면 열려요. 안 읽은 메시지 수가 숫자로 보여요."_s,
         u"대화방에서 메시지를 길게 누르면 복사·공지·삭제, 옆으로 밀면 반응을 달 수 있어요."_s},
    };
    return steps;
}

// The last step tells the user where to see the tour again, so it closes the list.
const QList<TourStep> &settingsSteps()
{
    static const QList<TourStep> steps{
        {u"settings.list"_s, 1, u"설정"_s,
         u"색 테마와 화면 모드, AI 캡처, 채팅, 알림, 위젯, 차단 목록을 여기서 바꿔요."_s,
         u"항목을 누르면 그 설정이 열려요."_s},
        {u"settings.calendarBg"_s, 3, u"달력 배경 사진"_s, u"내 사진을 캘린더의 달력 뒤에 깔 수 있어요."_s,
         u"사진을 고르고 끌어서 위치를 맞춘 뒤, \"사진 어둡게\"로 숫자가 잘 보이게 해요. 아래 \"위젯 배경\"에서 "
         u"위젯마다 "
         u"같은 사진을 쓰거나 다른 사진을 따로 고를 수 있어요."_s},
        {u"settings.account"_s, 1, u"내 계정"_s, u"닉네임, 이메일, 내 친구 코드가 보여요."_s,
         u"로그아웃도 여기서 해요."_s},
        {u"settings.help"_s, 1, u"사용법 다시 보기"_s, u"지금 보는 이 안내는 언제든 다시 볼 수 있어요."_s,
         u"탭마다 골라서 볼 수 있고, 자동 안내를 끌 수도 있어요."_s},
    };
    return steps;
}

} // namespace

// Names are compared exactly, case included. An unknown tab gets an empty list, not an error, and
// a TourState holding no steps is not active.
const QList<TourStep> &tourStepsOf(QStringView tab)
{
    // Static because the function returns a reference, which must outlive the call.
    static const QList<TourStep> none;
    if (tab == u"calendar")
        return calendarSteps();
    if (tab == u"friends")
        return friendsSteps();
    if (tab == u"capture")
        return captureSteps();
    if (tab == u"social")
        return socialSteps();
    if (tab == u"settings")
        return settingsSteps();
    return none;
}

// Ids come out in the order of the steps given, repeated ones included; an empty list gives an
// empty result.
QStringList tourStepIds(const QList<TourStep> &steps)
{
    QStringList ids;
    ids.reserve(steps.size());
    for (const TourStep &step : steps)
        ids.append(step.id);
    return ids;
}

} // namespace velto
