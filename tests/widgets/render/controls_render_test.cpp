/*
 * Lays out families of controls in a gallery and saves a picture of each in both looks. Every test
 * hands render a function that fills an empty gallery; render shows it, waits for pictures where
 * needed, lets the animations run out, saves and deletes it. Nothing is compared with a stored
 * picture: apart from crashes, the only check made here is that pictures finish loading. The rows
 * favour edge cases, such as empty names, missing files and very short time spans, next to the
 * ordinary states.
 */
#include "gallery.h"
#include "providers/calendar/calendar_state_providers.h"
#include "support/gui/render_file.h"
#include "support/settle.h"
#include "theme/photo_theme.h"
#include "widget_fixture.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/chat/chat_text_bubble.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/icons/icon_view.h"
#include "widgets/logo_mark.h"
#include "widgets/marks/day_mode_toggle.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/marks/mark_glyphs.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/people/dashed_box.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/people/friend_dots.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/people/group_avatar.h"
#include "widgets/people/round_mark.h"
#include "widgets/photo/calendar_photo_layer.h"
#include "widgets/photo/photo_thumb.h"
#include "widgets/pills/category_pill.h"
#include "widgets/text_view.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_gauge.h"
#include "widgets/time/time_wheels.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Every shared control drawn to PNG files in the build's renders folder, light and dark, for a
// person to look at: "controls-<family>-<look>.png".
class ControlsRender : public test::WidgetTest
{
protected:
    using Fill = std::function<void(test::Gallery &)>;

    // `ready` tells when what loads on its own (pictures) is there to be drawn.
    void render(const QString &family, const Fill &fill, const std::function<bool(QWidget *)> &ready = {})
    {
        // The name ends up in the file name: family "icons" in the dark look is saved as
        // "controls-icons-dark".
        const std::pair<const char16_t *, AppTheme> looks[] = {{u"light", lightTheme()}, {u"dark", darkTheme()}};
        for (const auto &[name, theme] : looks) {
            // Each look gets its own gallery, and fill runs once for each. It must therefore
            // create its widgets anew on every call rather than hand over widgets captured from
            // outside, since the first gallery is gone before the second is filled.
            auto *gallery = new test::Gallery;
            fill(*gallery);
            show(gallery, theme);
            // An empty function counts as false, so families that load nothing skip the wait.
            // Waiting comes before the clock is advanced, so that a glide begun by an arriving
            // picture would be run out too. A wait that gives up fails the test but does not end
            // it: the picture is still saved and shows what was missing.
            if (ready) {
                EXPECT_TRUE(test::settleUntil([&] { return ready(gallery); }));
            }
            // Past every glide, so the picture shows where the controls come to rest.
            m_clock.advance(std::chrono::milliseconds(1000));
            test::saveRender(picture(), u"controls-"_s + family + u"-"_s + QString::fromUtf16(name));
            // Only after saving, because the picture is taken of what is on show, and before the
            // next look is shown.
            delete gallery;
        }
    }
};

TEST_F(ControlsRender, Icons)
{
    render(u"icons"_s, [](test::Gallery &gallery) {
        // Six icons to a row, with qMin cutting the last row short: 20 icons would make rows
        // starting at 0, 6, 12 and 18, the last holding just 18 and 19. The casts rely on the Icon
        // values running from 0 to kIconCount - 1 without gaps.
        for (std::size_t index = 0; index < kIconCount; index += 6) {
            auto *row = new QWidget;
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            for (std::size_t icon = index; icon < qMin(index + 6, kIconCount); ++icon) {
                // The colour is named as a member of the scheme and not given as a value, so the
                // same line serves the light and the dark look.
                line->addWidget(new IconView(static_cast<Icon>(icon), 24, &AppColorScheme::onSurface));
            }
            // The caption names only the first icon of the row, by the part of its asset key after
            // the last slash.
            gallery.addRow(iconAssetKey(static_cast<Icon>(index)).section(u'/', -1), {row});
        }
    });
}

TEST_F(ControlsRender, GlyphsRingsAndToggles)
{
    render(u"marks"_s, [](test::Gallery &gallery) {
        gallery.addRow(u"BirthdayGlyph 10 · 20 · 30"_s,
                       {new BirthdayGlyph(10), new BirthdayGlyph(20), new BirthdayGlyph(30)});
        gallery.addRow(u"MemoGlyph 8 · 16 · 24"_s, {new MemoGlyph(8), new MemoGlyph(16), new MemoGlyph(24)});
        gallery.addRow(u"BirthdayBadge · BirthdayTile"_s,
                       {new BirthdayBadge(18), new BirthdayBadge(26), new BirthdayTile()});
        gallery.addRow(
            u"MemoBadge · ring · MemoTile"_s,
            {new MemoBadge(18), new MemoBadge(26, QColor(0xE8, 0xC2, 0x5C)), new MemoTile(24), new MemoTile(26)});
        gallery.addRow(u"LogoMark 16 · 24 · 40 · 53"_s,
                       {new LogoMark(16), new LogoMark(24), new LogoMark(40), new LogoMark(53)});
        gallery.addRow(u"ProgressRing 0 · 0.3 · 0.75 · 1"_s, {new ProgressRing(40, RingDoneMark::none, 0, 5),
                                                              new ProgressRing(40, RingDoneMark::none, 0.3, 5),
                                                              new ProgressRing(40, RingDoneMark::none, 0.75, 5)});
        // The last ring is given 1.3, to show how a value beyond full is drawn.
        gallery.addRow(u"ProgressRing full: center · badge · 1.3"_s,
                       {new ProgressRing(40, RingDoneMark::center, 1, 5),
                        new ProgressRing(40, RingDoneMark::badge, 1, 5),
                        new ProgressRing(28, RingDoneMark::badge, 1.3, 3)});
        gallery.addRow(u"DayModeToggle"_s,
                       {new DayModeToggle(DayViewMode::schedule), new DayModeToggle(DayViewMode::photos)});
        // Being disabled is not a constructor argument, so these two are made ahead of the row and
        // switched off by hand.
        auto *offDisabled = new ToggleSwitch(false, u"끔"_s);
        offDisabled->setEnabled(false);
        auto *onDisabled = new ToggleSwitch(true, u"켬"_s);
        onDisabled->setEnabled(false);
        gallery.addRow(u"ToggleSwitch off · on · disabled off · disabled on"_s,
                       {new ToggleSwitch(false, u"끔"_s), new ToggleSwitch(true, u"켬"_s), offDisabled, onDisabled});
    });
}

TEST_F(ControlsRender, CategoryPills)
{
    render(u"pills"_s, [](test::Gallery &gallery) {
        // Lets the rows below write colours as bare numbers, with nullopt for none. The numbers
        // are read with their alpha, so each needs the leading 0xFF. Label and count are passed on
        // as they are.
        const auto pill = [](const char16_t *label, std::optional<QRgb> colour, bool isAll, bool selected,
                             std::optional<int> count) {
            return new CategoryPill(QString::fromUtf16(label),
                                    colour ? std::optional<QColor>(QColor::fromRgba(*colour)) : std::nullopt, isAll,
                                    selected, count);
        };
        gallery.addRow(u"selected all · unselected"_s,
                       {pill(u"전체", std::nullopt, true, true, 12), pill(u"전체", std::nullopt, true, false, 12)});
        // These four colours have fixed background and label pairs in the light theme; those in
        // the next row have none and go through the derivation.
        gallery.addRow(u"default colours, selected"_s,
                       {pill(u"일상", 0xFFC8623A, false, true, 3), pill(u"업무", 0xFF3F7680, false, true, 5),
                        pill(u"약속", 0xFFB04F78, false, true, std::nullopt),
                        pill(u"공부", 0xFFB08A2E, false, true, 1)});
        // Navy is hard to read on a dark card and yellow on a light one, so each look has a colour
        // that needs its label moved a long way. The last pill has no colour and is not the All
        // pill, yet it takes the same inverted look when selected.
        gallery.addRow(u"derived colours, selected"_s,
                       {pill(u"운동", 0xFF1A237E, false, true, 2), pill(u"취미", 0xFFFFEB3B, false, true, 4),
                        pill(u"가족", 0xFF6B8F71, false, true, std::nullopt),
                        pill(u"빛깔 없음", std::nullopt, false, true, 7)});
        // Unselected pills share one neutral look whatever their colour, which leaves the dot as
        // the only trace of it.
        gallery.addRow(u"unselected"_s, {pill(u"일상", 0xFFC8623A, false, false, 3),
                                         pill(u"운동", 0xFF1A237E, false, false, std::nullopt)});
    });
}

TEST_F(ControlsRender, AvatarsAndFriendPicking)
{
    render(u"people"_s, [](test::Gallery &gallery) {
        const QColor blue = QColor::fromRgba(0xFF4F7A9C);
        const QColor green = QColor::fromRgba(0xFF6B8F71);
        const QColor pink = QColor::fromRgba(0xFFC0607A);
        const QColor gold = QColor::fromRgba(0xFFB58A2E);
        // The emoji takes two UTF-16 units, so an initial cut after one QChar would show half a
        // character. The empty name and the pale fill cover an avatar with no letter to draw and
        // one on which a white letter would hardly show.
        gallery.addRow(u"FriendAvatar 24 · 34 · 48 · emoji · empty · light fill"_s,
                       {new FriendAvatar(u"민지"_s, blue, 24), new FriendAvatar(u"서연"_s, green, 34),
                        new FriendAvatar(u"하늘"_s, pink, 48), new FriendAvatar(u"😀친구"_s, gold, 48),
                        new FriendAvatar({}, blue, 34), new FriendAvatar(u"봄"_s, QColor(0xF7, 0xEB, 0xC8), 34)});
        // Names and colours are separate lists that belong together by position, so they are kept
        // equally long here. The last group has no members at all.
        gallery.addRow(
            u"GroupAvatar one · two · three · none"_s,
            {new GroupAvatar({u"민지"_s}, {blue}, 44), new GroupAvatar({u"민지"_s, u"서연"_s}, {blue, green}, 44),
             new GroupAvatar({u"민지"_s, u"서연"_s, u"하늘"_s}, {blue, green, pink}, 44), new GroupAvatar({}, {}, 44)});
        gallery.addRow(u"FriendDots 1 · 3 · 5"_s, {new FriendDots({blue}), new FriendDots({blue, green, pink}),
                                                   new FriendDots({blue, green, pink, gold, blue})});
        gallery.addRow(u"RoundMark off · on · ring off · ring on"_s,
                       {new RoundMark(false, false, 24), new RoundMark(true, false, 24), new RoundMark(false, true, 26),
                        new RoundMark(true, true, 26)});
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The first and third rows are both selected, but only the first asks for emphasis, so the
        // two can be compared in one picture. Fields left out keep their defaults.
        column->addWidget(
            new FriendPickRow({.name = u"민지"_s, .color = blue, .selected = true, .emphasiseWhenSelected = true}));
        column->addWidget(new FriendListDivider);
        column->addWidget(new FriendPickRow({.name = u"서연"_s, .color = green, .subtitle = u"3월 7일 생일"_s}));
        column->addWidget(new FriendListDivider);
        column->addWidget(new FriendPickRow({.name = u"하늘"_s, .color = pink, .selected = true}));
        gallery.addWide(u"FriendPickRow · FriendListDivider"_s, list, 360);
        gallery.addWide(u"DashedBox"_s, new DashedBox(new QLabel(u"친구를 골라 주세요"_s)), 360);
    });
}

TEST_F(ControlsRender, TimeGauge)
{
    render(u"gauge"_s, [](test::Gallery &gallery) {
        // Taken from the dark theme for both looks, so the gauges keep the same scale colour on
        // the light sheet.
        const QColor scale = darkTheme().velto.inkMuted;
        // Takes the spec by value, so that the shared colour can be filled in before it is moved
        // into the gauge; the rows then state only what sets them apart.
        const auto gauge = [&](TimeGaugeSpec spec) {
            spec.color = scale;
            return new TimeGauge(std::move(spec));
        };
        // Times are minutes since midnight: 0 to 420 is 0:00 to 7:00, and 780 to 1020 is 13:00 to
        // 17:00. The day ends at 1440, not at 0.
        gallery.addWide(u"free card: two free stretches"_s, gauge({.free = {{0, 420}, {780, 1020}, {1320, 1440}}}),
                        420);
        // The marker, 19:00 to 21:00, lies wholly inside the free stretch from 18:00 to 24:00.
        gallery.addWide(
            u"plan: marker and legend"_s,
            gauge({.free = {{540, 780}, {1080, 1440}}, .marker = FreeInterval{1140, 1260}, .showLegend = true}), 420);
        gallery.addWide(u"whole day free, whole-day plan"_s,
                        gauge({.free = {{0, 1440}}, .marker = FreeInterval{0, 1440}, .showLegend = true}), 420);
        // Drawn to scale, 5 of 1440 minutes on a gauge 420 wide come to about 1.5 pixels, and
        // these sit at 23:50, close to the right end. The picture shows whether such a marker can
        // still be seen.
        gallery.addWide(u"nobody free, 5-minute plan near the end"_s,
                        gauge({.marker = FreeInterval{1430, 1435}, .showLegend = true}), 420);
        // The same question for a free stretch: 10 minutes on 220 pixels are again about 1.5
        // pixels.
        gallery.addWide(u"narrow, 10-minute free stretch"_s, gauge({.free = {{600, 610}}, .showLegend = true}), 220);
    });
}

TEST_F(ControlsRender, TimeWheels)
{
    render(u"wheels"_s, [](test::Gallery &gallery) {
        // One number sets all the wheels: 570 is 9 × 60 + 30, in the morning. Below, 1435 is 23 ×
        // 60 + 55, which has to appear as 11:55 in the afternoon.
        gallery.addWide(u"VeltoTimeWheels 오전 9:30"_s, new VeltoTimeWheels(570), 320);
        gallery.addWide(u"VeltoTimeWheels 오후 11:55"_s, new VeltoTimeWheels(1435), 320);
    });
}

TEST_F(ControlsRender, DayBar)
{
    // Start and end are minutes since midnight, so 540 to 1110 is 9:00 to 18:30. The last two bars
    // test the limits: one ends at 1440, the very end of the day, and the other spans only 5
    // minutes from 0, so that its two ends nearly coincide.
    render(u"day-bar"_s, [](test::Gallery &gallery) {
        gallery.addWide(u"9:00 – 18:30"_s, new DraggableDayBar({.start = 540, .end = 1110}), 420);
        gallery.addWide(u"without an end knob"_s,
                        new DraggableDayBar({.start = 1200, .end = 1290, .showEndHandle = false}), 420);
        gallery.addWide(u"until midnight"_s, new DraggableDayBar({.start = 1320, .end = 1440}), 420);
        gallery.addWide(u"five minutes"_s, new DraggableDayBar({.start = 0, .end = 5}), 420);
    });
}

// A landscape of bands and a sun, so that placement, zoom and blur can be seen.
[[nodiscard]] QString writeLandscape(const QTemporaryDir &folder)
{
    // A new QImage of a given size holds undefined pixels; the gradient painted over the whole
    // rectangle is what gives each of them a value.
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 800);
    sky.setColorAt(0, QColor(0x2B, 0x4C, 0x7E));
    sky.setColorAt(0.6, QColor(0xF2, 0xB5, 0x8A));
    sky.setColorAt(1, QColor(0x3E, 0x6B, 0x48));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0xE8, 0xC2, 0x5C));
    painter.setPen(Qt::NoPen);
    // The sun sits right of the middle and above it, so a shifted or enlarged crop can be told
    // from a centred one.
    painter.drawEllipse(QPointF(900, 300), 90, 90);
    painter.setBrush(QColor(0x31, 0x62, 0x47));
    painter.drawRect(0, 620, 1200, 180);
    // Painting has to be finished before the image is written out.
    painter.end();
    // A UUID without braces plus ".jpg", the same form as the name of the missing picture further
    // down. Only the name is returned, since the thumbnails take folder and name separately; the
    // caller joins them for the calendar layer.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s;
    image.save(QDir(folder.path()).filePath(name), "JPG", 92);
    return name;
}

TEST_F(ControlsRender, BackdropsAndThumbnails)
{
    // The folder and its files are removed when this object goes out of scope, so it has to
    // outlive both looks. The lambdas below may refer to it because render has finished with them
    // when it returns.
    const QTemporaryDir folder;
    const QString name = writeLandscape(folder);
    const QString path = QDir(folder.path()).filePath(name);
    // True once no thumbnail is loading and every layer has a picture. The thumbnails without a
    // usable file are included, so they too must leave the loading state, in whatever way, or the
    // wait runs out. A layer has no such way out here: one whose picture stayed null would hold up
    // the wait, which is why all three are given a file that exists.
    const auto loaded = [](QWidget *gallery) {
        for (const PhotoThumb *thumb : gallery->findChildren<PhotoThumb *>()) {
            if (thumb->state() == PhotoThumb::State::loading)
                return false;
        }
        for (const CalendarPhotoLayer *layer : gallery->findChildren<CalendarPhotoLayer *>()) {
            if (layer->picture().isNull())
                return false;
        }
        return true;
    };
    render(
        u"photo"_s,
        [&](test::Gallery &gallery) {
            // The last two cannot show the landscape: one name has the right form but no file in
            // the folder, the other steps out of the folder with "../".
            gallery.addRow(u"PhotoThumb 40 · 64 · 96 · missing · not ours"_s,
                           {new PhotoThumb(folder.path(), name, 40, 8), new PhotoThumb(folder.path(), name, 64, 12),
                            new PhotoThumb(folder.path(), name, 96, 16),
                            new PhotoThumb(folder.path(), u"3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5f.jpg"_s, 64, 12),
                            new PhotoThumb(folder.path(), u"../"_s + name, 64, 12)});
            // Text lies on top of each layer, so that its legibility over the photo can be judged.
            // The fixed size gives the three the same crop to start from.
            const auto layer = [&](const CalendarBackground &background) {
                auto *content = new TextView(u"2026년 3월\n사진 위의 글씨"_s,
                                             {&AppTextTheme::titleLarge, &AppColorScheme::onSurface});
                content->setAlignment(Qt::AlignCenter);
                auto *shown = new CalendarPhotoLayer(background, path, content, 16);
                shown->setFixedSize(240, 140);
                return shown;
            };
            // The first two leave dim at its default, which the caption gives as 0.35; the third
            // lowers it to 0.1, so that the enlarged part stays easy to see.
            gallery.addRow(u"CalendarPhotoLayer: dim 0.35 · blur · zoom 2 at (1, 1)"_s,
                           {layer({.fileName = name}), layer({.fileName = name, .blur = true}),
                            layer({.fileName = name, .dim = 0.1, .zoom = 2, .alignX = 1, .alignY = 1})});
        },
        loaded);
}

TEST_F(ControlsRender, ChatBubbleAndPlanCard)
{
    render(u"chat"_s, [](test::Gallery &gallery) {
        // The colours are those of the light theme in both looks: bubbles and cards take them as
        // plain values, so they do not follow the dark sheet by themselves.
        const VeltoColors light = lightTheme().velto;
        gallery.addRow(u"ChatTextBubble mine · theirs bordered · italic"_s,
                       {new ChatTextBubble({.text = u"오늘 저녁 7시 어때?"_s,
                                            .background = light.accent,
                                            .textColor = Qt::white,
                                            .mine = true,
                                            .maxWidth = 220.0}),
                        new ChatTextBubble({.text = u"좋아! 장소는 지난번 그 식당으로 하자. 예약은 내가 할게."_s,
                                            .background = Qt::white,
                                            .textColor = QColor(0x2B, 0x24, 0x1D),
                                            .bordered = true,
                                            .maxWidth = 220.0}),
                        new ChatTextBubble({.text = u"삭제된 메시지예요"_s,
                                            .background = light.chipFill,
                                            .textColor = light.inkMuted,
                                            .italic = true,
                                            .maxWidth = 220.0})});
        // 150 × 60 seconds are two and a half hours, so the evening runs from 19:00 to 21:30 on
        // the same day.
        const QDateTime start(QDate(2026, 3, 7), QTime(19, 0));
        auto *evening = new PlanCardBox({.title = u"동네 친구들과 저녁 먹기"_s,
                                         .start = start,
                                         .end = start.addSecs(150 * 60),
                                         .stripColor = light.complementAccent},
                                        new PlanJoinButton(true, light.accent, Qt::white));
        // From midnight on 1 May to midnight on 4 May is three full days, with the 4th itself not
        // included. The long title shows how the card copes with more text than one line can hold.
        auto *allDay = new PlanCardBox({.title = u"제주도 여행: 첫날은 바다, 둘째 날은 오름, 셋째 날은 시장과 카페를 "
                                                 u"돌고 저녁에는 다 같이 모여서 정리하기"_s,
                                        .start = QDateTime(QDate(2026, 5, 1), QTime(0, 0)),
                                        .end = QDateTime(QDate(2026, 5, 4), QTime(0, 0)),
                                        .stripColor = light.secondaryAccent},
                                       new PlanJoinButton(false, light.chipFill, light.inkSoft));
        // Both cards are held at the widest a card may be, so that the short and the long title
        // are compared at equal width.
        evening->setFixedWidth(PlanCardBox::maximumCardWidth);
        allDay->setFixedWidth(PlanCardBox::maximumCardWidth);
        gallery.addRow(u"PlanCardBox · PlanJoinButton"_s, {evening, allDay});
    });
}

} // namespace
} // namespace velto
