/*
 * Checks the value types that describe how a chat, the calendar and the widgets look. Values are
 * built in place with designated initialisers, changed through copyWith or with_, which return a
 * new value, and compared with == and with qHash under one seed. CalendarBackground is the piece
 * the widget tests build on: a WidgetPhoto holds one as its own picture, resolve chooses between
 * that and the calendar's, and WidgetPhotos maps a widget kind to such a choice. Several tests run
 * down a table whose row name is printed on failure, and no test depends on another having run.
 */
#include "models/calendar_background.h"
#include "models/chat_style.h"
#include "models/widget_photo.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// All four fields are set, with three different colours, so a getter or a copy that mixes up two
// fields gives a wrong value. Tests that need a variant change a copy of it.
const ChatStyle kFullStyle{
    .background = 0xFF112233, .backgroundImage = u"bg.jpg"_s, .mine = 0xFF445566, .theirs = 0xFF778899};

// A field has both an optional value and a clear flag, because an empty optional already means
// that the field is kept and so cannot also ask for its removal. When both are given for mine, the
// flag wins and the field ends up unset.
TEST(ChatStyleCopyWith, ValuesReplaceAndClearFlagsWin)
{
    struct Case {
        const char *name;
        ChatStyle from;
        ChatStyleChanges changes;
        ChatStyle expected;
    };
    // These two differ from the full style in mine alone, so the rows that expect them also prove
    // that the other three fields come through untouched.
    ChatStyle withoutMine = kFullStyle;
    withoutMine.mine.reset();
    ChatStyle newMine = kFullStyle;
    newMine.mine = 0x80FF0000;
    const Case cases[] = {
        {"nothing given", kFullStyle, {}, kFullStyle},
        {"nothing given to the empty style", {}, {}, {}},
        {"clear wins over a value", kFullStyle, {.mine = 0xFF000000, .clearMine = true}, withoutMine},
        {"value replaces", kFullStyle, {.mine = 0x80FF0000}, newMine},
        {"every value given",
         {},
         {.background = 0xFF112233, .backgroundImage = u"bg.jpg"_s, .mine = 0xFF445566, .theirs = 0xFF778899},
         kFullStyle},
        {"every field cleared",
         kFullStyle,
         {.clearBackground = true, .clearBackgroundImage = true, .clearMine = true, .clearTheirs = true},
         {}},
        {"clearing an unset field", {}, {.clearTheirs = true}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.from.copyWith(c.changes), c.expected) << c.name;
}

TEST(ChatStyleColors, GettersGiveTheStoredColourOrNone)
{
    // The alpha of 0x80 matters: a conversion to QColor that dropped it would give 0xFF112233
    // instead.
    const ChatStyle style{.mine = 0x80112233};
    // Stops the test here if the colour is missing, since the next lines dereference the optional.
    ASSERT_TRUE(style.mineColor().has_value());
    EXPECT_EQ(style.mineColor()->rgba(), 0x80112233U);
    EXPECT_EQ(style.mineColor()->alpha(), 0x80);
    EXPECT_FALSE(style.backgroundColor().has_value());
    EXPECT_FALSE(style.theirsColor().has_value());
    EXPECT_EQ(kFullStyle.backgroundColor()->rgba(), 0xFF112233U);
    EXPECT_EQ(kFullStyle.theirsColor()->rgba(), 0xFF778899U);
}

TEST(ChatStyleEquality, AllFourFieldsAndTheHashAgree)
{
    ChatStyle copy = kFullStyle;
    EXPECT_EQ(copy, kFullStyle);
    // Both calls need the same seed, as equal values hash alike only under one seed; which number
    // it is does not matter.
    EXPECT_EQ(qHash(copy, 11), qHash(kFullStyle, 11));
    copy.backgroundImage = u"other.jpg"_s;
    EXPECT_NE(copy, kFullStyle);
    // Zero is a stored colour, fully transparent black, while the default style stores none, so
    // being set has to count in the comparison.
    EXPECT_NE(ChatStyle{}, (ChatStyle{.theirs = 0}));
}

// A channel moves 78 percent of the way to the second colour and is then rounded: 100 toward 0
// gives 22, 50 toward 250 gives 50 + 156 = 206, and alpha 0 toward 255 gives 198.9, so 199. Going
// from 10 to 11 gives 10.78, which must become 11; cutting off the fraction would leave 10.
TEST(PaleOf, InterpolatesEveryChannelAndAlphaAt78Percent)
{
    const std::tuple<QColor, QColor, QColor> cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255), QColor(199, 199, 199)},
        {QColor(100, 50, 200, 0), QColor(0, 250, 100, 255), QColor(22, 206, 122, 199)},
        {QColor(10, 10, 10), QColor(11, 11, 11), QColor(11, 11, 11)},
        {QColor(255, 0, 0, 128), QColor(255, 0, 0, 128), QColor(255, 0, 0, 128)},
    };
    // Comparing rgba() keeps the check at 8 bits a channel; QColor itself stores and compares 16
    // bits, where a rounding difference too small to matter could show.
    for (const auto &[color, toward, expected] : cases)
        EXPECT_EQ(paleOf(color, toward).rgba(), expected.rgba()) << std::hex << color.rgba();
}

TEST(CalendarBackgroundDefaults, EqualTheSpelledOutValue)
{
    const CalendarBackground spelled{
        .fileName = std::nullopt, .dim = 0.35, .blur = false, .zoom = 1.0, .alignX = 0.0, .alignY = 0.0};
    EXPECT_EQ(CalendarBackground{}, spelled);
    EXPECT_EQ(qHash(CalendarBackground{}, 5), qHash(spelled, 5));
    // A dim that is 0.01 off the default of 0.35 already makes a different value.
    EXPECT_NE(CalendarBackground{}, (CalendarBackground{.dim = 0.36}));
}

// The limits are 0 to 0.8 for dim, 1 to 3 for zoom and -1 to 1 for both alignments. They apply to
// the finished copy, not just to the given changes: turning on blur alone also takes a stored dim
// of 2.0 down to 0.8 and a zoom of 9.0 down to 3.0. Building the struct directly clamps nothing,
// which is how that row gets its start values.
TEST(CalendarBackgroundCopyWith, ReplacesGivenFieldsAndClampsAllNumbers)
{
    struct Case {
        const char *name;
        CalendarBackground from;
        CalendarBackgroundChanges changes;
        CalendarBackground expected;
    };
    // Its numbers are the defaults, which lie inside the limits, so a copy without changes must
    // equal it.
    const CalendarBackground picture{.fileName = u"a.jpg"_s};
    const Case cases[] = {
        {"nothing given", picture, {}, picture},
        {"dim above", {}, {.dim = 0.9}, {.dim = 0.8}},
        {"dim below", {}, {.dim = -0.1}, {.dim = 0.0}},
        {"zoom below", {}, {.zoom = 0.5}, {.zoom = 1.0}},
        {"zoom above", {}, {.zoom = 4.0}, {.zoom = 3.0}},
        {"alignX below", {}, {.alignX = -3.0}, {.alignX = -1.0}},
        {"alignY above", {}, {.alignY = 2.0}, {.alignY = 1.0}},
        {"values inside stay",
         {},
         {.dim = 0.5, .zoom = 2.5, .alignX = -0.25, .alignY = 0.75},
         {.dim = 0.5, .zoom = 2.5, .alignX = -0.25, .alignY = 0.75}},
        {"kept values are clamped too",
         {.dim = 2.0, .zoom = 9.0, .alignX = 5.0, .alignY = -5.0},
         {.blur = true},
         {.dim = 0.8, .blur = true, .zoom = 3.0, .alignX = 1.0, .alignY = -1.0}},
        {"new picture", picture, {.fileName = u"b.jpg"_s}, {.fileName = u"b.jpg"_s}},
        {"picture kept", picture, {.dim = 0.1}, {.fileName = u"a.jpg"_s, .dim = 0.1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.from.copyWith(c.changes), c.expected) << c.name;
}

TEST(CalendarBackgroundEquality, EveryFieldCountsAndTheHashAgrees)
{
    // The rows below depart from this base in one field at a time, so a failing row points at the
    // field that was left out of the comparison.
    const CalendarBackground base{.fileName = u"a.jpg"_s, .dim = 0.2, .zoom = 1.5, .alignX = 0.5};
    const CalendarBackground differing[] = {
        {.fileName = std::nullopt, .dim = 0.2, .zoom = 1.5, .alignX = 0.5},
        {.fileName = u"a.jpg"_s, .dim = 0.2, .blur = true, .zoom = 1.5, .alignX = 0.5},
        {.fileName = u"a.jpg"_s, .dim = 0.2, .zoom = 1.6, .alignX = 0.5},
        {.fileName = u"a.jpg"_s, .dim = 0.2, .zoom = 1.5, .alignX = 0.5, .alignY = 0.1},
    };
    for (const CalendarBackground &other : differing)
        EXPECT_NE(base, other);
    // Numbers compare as numbers, so minus zero is zero and must hash alike.
    const CalendarBackground minusZero{.alignX = -0.0};
    EXPECT_EQ(minusZero, CalendarBackground{});
    EXPECT_EQ(qHash(minusZero, 9), qHash(CalendarBackground{}, 9));
}

TEST(WidgetEnums, NamesAndLabels)
{
    const std::tuple<WidgetKind, QString, QString> kinds[] = {
        {WidgetKind::month, u"month"_s, u"월간 위젯"_s},
        {WidgetKind::list, u"list"_s, u"일과 목록 위젯"_s},
        {WidgetKind::desktop, u"desktop"_s, u"바탕화면 위젯"_s},
    };
    for (const auto &[kind, name, label] : kinds) {
        EXPECT_EQ(kind.name(), name);
        EXPECT_EQ(kind.label(), label);
    }
    const std::tuple<WidgetPhotoMode, QString, QString> modes[] = {
        {WidgetPhotoMode::same, u"same"_s, u"달력과 같게"_s},
        {WidgetPhotoMode::own, u"own"_s, u"다른 사진"_s},
        {WidgetPhotoMode::off, u"off"_s, u"안 씀"_s},
    };
    for (const auto &[mode, name, label] : modes) {
        EXPECT_EQ(mode.name(), name);
        EXPECT_EQ(mode.label(), label);
        // A mode must come back from its own name, so name() and fromName() have to change
        // together.
        EXPECT_EQ(WidgetPhotoMode::fromName(name), mode);
    }
    // Matching is case-sensitive, and an unknown or null name gives off instead of failing, so the
    // widget then shows no photo.
    EXPECT_EQ(WidgetPhotoMode::fromName(u"Same"_s), WidgetPhotoMode::off);
    EXPECT_EQ(WidgetPhotoMode::fromName(QString()), WidgetPhotoMode::off);
}

// The mode names the candidate: the calendar's background for same, the photo's own for own, none
// for off. A candidate without a fileName gives nullopt and the other one is not tried, so own
// without a picture stays empty even though the calendar has one.
TEST(WidgetPhotoResolve, PicksTheCandidateOnlyWhenItHasAPicture)
{
    struct Case {
        const char *name;
        WidgetPhoto photo;
        std::optional<CalendarBackground> calendar;
        std::optional<CalendarBackground> expected;
    };
    // The dim and zoom that differ from the defaults show that the whole background is handed
    // over, not just its file name.
    const CalendarBackground calendarPicture{.fileName = u"cal.jpg"_s, .dim = 0.5};
    const CalendarBackground ownPicture{.fileName = u"own.jpg"_s, .zoom = 2.0};
    const CalendarBackground noPicture{.dim = 0.1};
    const Case cases[] = {
        {"same with a calendar picture",
         {.mode = WidgetPhotoMode::same, .own = ownPicture},
         calendarPicture,
         calendarPicture},
        {"same without calendar background",
         {.mode = WidgetPhotoMode::same, .own = ownPicture},
         std::nullopt,
         std::nullopt},
        {"same with a calendar background without picture", {.mode = WidgetPhotoMode::same}, noPicture, std::nullopt},
        {"own with a picture", {.mode = WidgetPhotoMode::own, .own = ownPicture}, calendarPicture, ownPicture},
        {"own without picture", {.mode = WidgetPhotoMode::own, .own = noPicture}, calendarPicture, std::nullopt},
        {"off whatever the pictures", {.mode = WidgetPhotoMode::off, .own = ownPicture}, calendarPicture, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.photo.resolve(c.calendar), c.expected) << c.name;
}

TEST(WidgetPhotoCopyWith, ReplacesOnlyGivenFields)
{
    const WidgetPhoto photo{.mode = WidgetPhotoMode::own, .own = {.fileName = u"own.jpg"_s}};
    EXPECT_EQ(photo.copyWith({}), photo);
    EXPECT_EQ(photo.copyWith({.mode = WidgetPhotoMode::same}),
              (WidgetPhoto{.mode = WidgetPhotoMode::same, .own = photo.own}));
    // The own background is replaced as a whole and not merged field by field, so passing a
    // default one drops the picture while the mode stays.
    EXPECT_EQ(photo.copyWith({.own = CalendarBackground{}}), (WidgetPhoto{.mode = WidgetPhotoMode::own}));
}

TEST(WidgetPhotoEquality, ModeAndOwnCountAndTheHashAgrees)
{
    const WidgetPhoto photo{.mode = WidgetPhotoMode::own, .own = {.dim = 0.2}};
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // fields.
    EXPECT_EQ(photo, (WidgetPhoto{.mode = WidgetPhotoMode::own, .own = {.dim = 0.2}}));
    EXPECT_EQ(qHash(photo, 4), qHash(WidgetPhoto{.mode = WidgetPhotoMode::own, .own = {.dim = 0.2}}, 4));
    EXPECT_NE(photo, (WidgetPhoto{.mode = WidgetPhotoMode::same, .own = {.dim = 0.2}}));
    EXPECT_NE(photo, (WidgetPhoto{.mode = WidgetPhotoMode::own, .own = {.dim = 0.3}}));
}

TEST(WidgetPhotos, MissingKindsCountAsTheDefaultChoice)
{
    const WidgetPhotos empty;
    for (const WidgetKind kind : WidgetKind::values()) {
        EXPECT_EQ(empty.of(kind).mode, WidgetPhotoMode::off);
        EXPECT_EQ(empty.of(kind).own, CalendarBackground{});
    }
    // Stored defaults equal missing entries, so comparison and hash must go by the choice a kind
    // ends up with. Hashing the bare map entries would give two equal values different hashes.
    const WidgetPhotos explicitDefaults{.photos = {{WidgetKind::month, WidgetPhoto{}},
                                                   {WidgetKind::list, WidgetPhoto{}},
                                                   {WidgetKind::desktop, WidgetPhoto{}}}};
    EXPECT_EQ(empty, explicitDefaults);
    EXPECT_EQ(qHash(empty, 2), qHash(explicitDefaults, 2));
}

TEST(WidgetPhotos, WithSetsOneKindOnACopy)
{
    const WidgetPhoto same{.mode = WidgetPhotoMode::same};
    const WidgetPhoto own{.mode = WidgetPhotoMode::own, .own = {.fileName = u"own.jpg"_s}};
    const WidgetPhotos original;
    // The result has to be kept, since with_ leaves the object it is called on as it was; the
    // checks on original below prove that.
    const WidgetPhotos changed = original.with_(WidgetKind::list, same);

    EXPECT_TRUE(original.photos.isEmpty());
    EXPECT_EQ(original, WidgetPhotos{});
    EXPECT_EQ(changed.of(WidgetKind::list), same);
    EXPECT_EQ(changed.of(WidgetKind::month), WidgetPhoto{});
    EXPECT_NE(changed, original);

    // Setting a kind that already has an entry replaces it, so the map still holds one, and the
    // earlier copy keeps its old choice.
    const WidgetPhotos replaced = changed.with_(WidgetKind::list, own);
    EXPECT_EQ(replaced.photos.size(), 1);
    EXPECT_EQ(replaced.of(WidgetKind::list), own);
    EXPECT_EQ(changed.of(WidgetKind::list), same);
}

TEST(WidgetPhotos, EntryOrderDoesNotMatter)
{
    const WidgetPhoto same{.mode = WidgetPhotoMode::same};
    const WidgetPhoto own{.mode = WidgetPhotoMode::own};
    // The same two entries go in in opposite orders, so neither comparison nor hash may depend on
    // which was set first.
    const WidgetPhotos a = WidgetPhotos{}.with_(WidgetKind::month, same).with_(WidgetKind::desktop, own);
    const WidgetPhotos b = WidgetPhotos{}.with_(WidgetKind::desktop, own).with_(WidgetKind::month, same);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a, 8), qHash(b, 8));
}

} // namespace
} // namespace velto
