/*
 * Builds one window of controls and friend rows and changes its theme back and forth, collecting
 * three sets of frame times. In each turn the switch itself is timed by timeFrame, then the
 * window's own repaint times are taken for the cross-fade and for a stretch of plain updates.
 * TimedWindow keeps those repaint times until takePaints() empties them, so each call marks where
 * one phase ends and the next begins. The three sets are printed as rows of one table at the end.
 */
#include "look_switch.h"

#include "frame_times.h"
#include "providers/calendar/calendar_state_providers.h"
#include "theme/theme_scope.h"
#include "timed_window.h"
#include "widgets/chat/chat_text_bubble.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/cross_fade.h"
#include "widgets/logo_mark.h"
#include "widgets/marks/day_mode_toggle.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/people/friend_dots.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/people/group_avatar.h"
#include "widgets/people/round_mark.h"
#include "widgets/pills/category_pill.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_gauge.h"
#include "widgets/time/time_wheels.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// The report's text repeats this figure, the 30 rows, the 42 controls and the window's size by
// hand, so a change here needs one there too.
constexpr std::chrono::milliseconds kFade{200};
constexpr int kRows = 30;

// friendList() wraps round these five with a modulo, while controls() picks fixed indices up to 4,
// so the list must not get shorter.
const QList<QColor> kFriends{QColor(0x4F, 0x7A, 0x9C), QColor(0x6B, 0x8F, 0x71), QColor(0x9C, 0x6F, 0xB0),
                             QColor(0x3F, 0x8F, 0x8F), QColor(0xC0, 0x60, 0x7A)};

// 42 controls of every kind, in a grid of rows.
QWidget *controls()
{
    // The 42 are 8 pills, 11 avatars and dots, 9 marks and toggles, 6 badges, tiles and logos, 2
    // gauges, the wheels, the day bar, 3 bubbles and a plan card; the join button given to the
    // card is not counted.
    auto *panel = new QWidget;
    auto *grid = new QVBoxLayout(panel);
    // The widgets have no parent while the line is filled; adding the line to the grid gives them
    // the panel as parent, which then owns them.
    const auto row = [grid](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch(1);
        grid->addLayout(line);
    };
    const QStringList themes{u"전체"_s, u"일상"_s, u"업무"_s, u"약속"_s, u"공부"_s, u"운동"_s, u"가족"_s, u"취미"_s};
    // One colour for each theme name, read by the same index, so both lists must have the same
    // length; the first pill is given none.
    const QList<std::optional<QColor>> colours{std::nullopt,
                                               QColor(0xC8, 0x62, 0x3A),
                                               QColor(0x3F, 0x76, 0x80),
                                               QColor(0xB0, 0x4F, 0x78),
                                               QColor(0xB0, 0x8A, 0x2E),
                                               QColor(0x1A, 0x23, 0x7E),
                                               QColor(0x6B, 0x8F, 0x71),
                                               QColor(0xFF, 0xEB, 0x3B)};
    auto *pills = new QHBoxLayout;
    // The third argument is true for the first pill alone, the fourth for pills 0, 3 and 6, and
    // the last runs from 2 to 9.
    for (qsizetype index = 0; index < themes.size(); ++index)
        pills->addWidget(new CategoryPill(themes[index], colours[index], index == 0, index % 3 == 0, int(index) + 2));
    grid->addLayout(pills);
    row({new FriendAvatar(u"민지"_s, kFriends[0], 34), new FriendAvatar(u"서연"_s, kFriends[1], 34),
         new FriendAvatar(u"하늘"_s, kFriends[2], 34), new FriendAvatar(u"지수"_s, kFriends[3], 34),
         new FriendAvatar(u"도윤"_s, kFriends[4], 34), new FriendAvatar(u"봄"_s, kFriends[0], 48),
         new GroupAvatar({u"민지"_s, u"서연"_s}, {kFriends[0], kFriends[1]}, 44),
         new GroupAvatar({u"하늘"_s}, {kFriends[2]}, 44), new FriendDots(kFriends.mid(0, 2)),
         new FriendDots(kFriends.mid(0, 3)), new FriendDots(kFriends)});
    row({new RoundMark(true, false, 24), new RoundMark(false, false, 24), new RoundMark(true, true, 26),
         new RoundMark(false, true, 26), new ProgressRing(40, RingDoneMark::center, 1, 5),
         new ProgressRing(40, RingDoneMark::badge, 0.6, 5), new ProgressRing(28, RingDoneMark::none, 0.3, 3),
         new DayModeToggle(DayViewMode::schedule), new DayModeToggle(DayViewMode::photos)});
    row({new BirthdayBadge(22), new BirthdayTile(), new MemoBadge(22), new MemoTile(24), new LogoMark(24),
         new LogoMark(40)});
    grid->addWidget(new TimeGauge({.free = {{0, 420}, {780, 1020}, {1320, 1440}}, .color = Qt::gray}));
    // The marker, 1140 to 1260, lies inside the second free span, 1080 to 1440.
    grid->addWidget(new TimeGauge({.free = {{540, 780}, {1080, 1440}},
                                   .marker = FreeInterval{1140, 1260},
                                   .showLegend = true,
                                   .color = Qt::gray}));
    grid->addWidget(new VeltoTimeWheels(570));
    grid->addWidget(new DraggableDayBar({.start = 540, .end = 1110}));
    const QDateTime start(QDate(2026, 3, 7), QTime(19, 0));
    row({new ChatTextBubble({.text = u"오늘 저녁 7시 어때?"_s,
                             .background = kFriends[0],
                             .textColor = Qt::white,
                             .mine = true,
                             .maxWidth = 200.0}),
         new ChatTextBubble({.text = u"좋아! 장소는 지난번 그 식당으로 하자."_s,
                             .background = Qt::white,
                             .textColor = Qt::black,
                             .bordered = true,
                             .maxWidth = 200.0}),
         new ChatTextBubble({.text = u"삭제된 메시지예요"_s,
                             .background = Qt::lightGray,
                             .textColor = Qt::darkGray,
                             .italic = true,
                             .maxWidth = 200.0}),
         new PlanCardBox({.title = u"동네 친구들과 저녁 먹기"_s,
                          .start = start,
                          .end = start.addSecs(9000),
                          .stripColor = kFriends[1]},
                         new PlanJoinButton(true, kFriends[0], Qt::white))});
    return panel;
}

QWidget *friendList()
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setSpacing(0);
    // Rows 0, 4, 8 and so on to 28 are selected, eight in all; even rows have a subtitle, so a
    // selected row has one too.
    for (int index = 0; index < kRows; ++index) {
        column->addWidget(
            new FriendPickRow({.name = u"친구 "_s + QString::number(index + 1),
                               .color = kFriends[index % kFriends.size()],
                               .selected = index % 4 == 0,
                               .subtitle = index % 2 == 0 ? std::optional(u"3월 7일 생일"_s) : std::nullopt}));
        column->addWidget(new FriendListDivider);
    }
    return list;
}

} // namespace

void runLookSwitch(QTextStream &out, int switches)
{
    // Both themes are made before the loop, so making them is in no measured time.
    const AppTheme light = AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard);
    const AppTheme dark = AppTheme::dark(VeltoThemeChoice::morning, AppFont::pretendard);
    TimedWindow window;
    setTheme(&window, light);
    window.setAutoFillBackground(true);
    auto *page = new QHBoxLayout(&window);
    page->addWidget(controls(), 3);
    page->addWidget(friendList(), 2);
    window.resize(1280, 1400);
    window.show();
    // Past the rings' first glide and every first layout.
    runFor(std::chrono::milliseconds(1000));

    // The same number of frames without a switch: every control drawn anew each frame.
    QTimer frames;
    frames.setInterval(kFrame);
    QObject::connect(&frames, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    Samples switchFrames;
    Samples fadeFrames;
    Samples plainFrames;
    for (int turn = 0; turn < switches; ++turn) {
        // The window starts light, so turn 0 goes to dark and every turn is a real change.
        const AppTheme &next = turn % 2 == 0 ? dark : light;
        (void)window.takePaints();
        // The switch as the program's root view makes it: a picture of the old look over the new.
        switchFrames.add(timeFrame([&] {
            // The picture must be taken before the theme changes, or it would show the new look.
            crossFade(&window, kFade);
            setAppTheme(next);
            setTheme(&window, next);
        }));
        (void)window.takePaints();
        // The repaint inside timeFrame has just been thrown away, as switchFrames already counts
        // it. The extra 50 ms let the fade end before the plain repaints start.
        runFor(kFade + std::chrono::milliseconds(50));
        fadeFrames.add(window.takePaints());
        // A tick every 16 ms for 250 ms gives about 15 repaints; the timer stops before the next
        // switch, whose fade it would otherwise mix with.
        frames.start();
        runFor(kFade + std::chrono::milliseconds(50));
        frames.stop();
        plainFrames.add(window.takePaints());
    }
    out << "Light ↔ dark over 42 controls and 30 rows, 1280 × 1400, " << switches << " switches" << Qt::endl;
    printFrameHeader(out);
    printFrames(out, u"the switch (picture, new look, draw)"_s, switchFrames);
    printFrames(out, u"the 200 ms cross-fade"_s, fadeFrames);
    printFrames(out, u"repaints only, no switch"_s, plainFrames);
}

} // namespace velto::bench
