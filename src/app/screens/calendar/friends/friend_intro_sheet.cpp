/*
 * Explains the calendar's marks on a sheet with three example days and a single button that asks
 * for the sheet to end. exampleCell places a ring, a date and dots by hand, exampleCard sets such
 * a cell beside its text, and the constructor stacks the cards in a scrolling column.
 * showFriendIntroSheet supplies the close callback, which leads to the route's result, and waits
 * until the route is done.
 */
#include "friend_intro_sheet.h"

#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/panel.h"
#include "widgets/people/friend_dots.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
// The date and ring are centred in the upper 56 by 56 px, which leaves 10 px below that square for
// the dots.
constexpr QSize kCell{56, 66};
constexpr int kRingArea = 56;
constexpr double kRing = 38;
constexpr double kRingStroke = 3;
constexpr int kOkHeight = 54;

constexpr TextLook kTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 26, QFont::Bold};
constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kCardTitleLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt,
                                  QFont::ExtraBold};
constexpr TextLook kLineLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kDayLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface};

// One example day: the ring of the user's progress when given, the date, the friends' dots.
[[nodiscard]] QWidget *exampleCell(const QString &day, std::optional<double> progress, const QList<QColor> &dots)
{
    auto *cell = new QWidget;
    cell->setFixedSize(kCell);
    // This tests whether a progress was given, not its value: 0 would still make a ring, and only
    // nullopt leaves it out. The ring is created before the number because later siblings are
    // stacked above earlier ones, so the date stays on top.
    if (progress) {
        auto *ring = new ProgressRing(kRing, RingDoneMark::none, *progress, kRingStroke, 0, cell);
        // The ring has a fixed size of its own.
        ring->move((kRingArea - ring->width()) / 2, (kRingArea - ring->height()) / 2);
    }
    auto *number = new TextView(day, kDayLook, cell);
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(0, 0, kRingArea, kRingArea);
    auto *friends = new FriendDots(dots, cell);
    const QSize size = friends->sizeHint();
    // The cell has no layout, so the dots get their hinted size here, centred and resting on the
    // bottom edge. Dots 20 px wide and 6 px high, for instance, would go to x = (56 - 20) / 2 = 18
    // and y = 66 - 6 = 60.
    friends->setGeometry((kCell.width() - size.width()) / 2, kCell.height() - size.height(), size.width(),
                         size.height());
    return cell;
}

// Takes over `cell`: adding it to the row makes it a child of the card. The texts have the
// stretch, so they get the width left beside the fixed cell.
[[nodiscard]] QWidget *exampleCard(QWidget *cell, const QString &title, const QStringList &lines)
{
    auto *card = new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.08)});
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new TextView(title, kCardTitleLook));
    for (const QString &line : lines)
        texts->addWidget(new TextView(line, kLineLook));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    row->addWidget(cell);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

FriendIntroSheet::FriendIntroSheet(std::function<void()> close, QWidget *parent) : QWidget(parent)
{
    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    scroll->widget()->setObjectName(u"friend-intro"_s);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 4, kSide, kSide);
    column->addWidget(new TextView(u"원은 나, 점은 친구"_s, kTitleLook));
    column->addSpacing(10);
    auto *text = new TextView(u"날짜 둘레의 원은 내 일정 완료 정도를 보여주고,\n"
                              u"아래 작은 점은 켜진 친구에게 일정이 있다는 뜻이에요."_s,
                              kTextLook);
    text->setWrapped(true);
    column->addWidget(text);
    column->addSpacing(18);
    // The dots take plain colours, not theme members as the text looks do, so they are looked up
    // once here.
    const VeltoColors colors = velto(this);
    column->addWidget(exampleCard(exampleCell(u"13"_s, 0.75, {}), u"내 일정 진행 원"_s,
                                  {u"완료한 만큼 원이 채워져요."_s, u"4개 중 3개 완료 = 3/4 원"_s}));
    column->addSpacing(10);
    column->addWidget(exampleCard(exampleCell(u"22"_s, std::nullopt, {colors.complementAccent}), u"친구 일정"_s,
                                  {u"켜진 친구에게 일정이 있으면"_s, u"그 친구 색 점이 붙어요"_s}));
    column->addSpacing(10);
    column->addWidget(exampleCard(exampleCell(u"14"_s, 0.5, {colors.complementAccent, colors.positive}),
                                  u"함께 있는 날"_s,
                                  {u"내 진행 원과 친구 점이 같이 보여요."_s, u"점은 최대 3개, 그 이상은 +"_s}));
    column->addSpacing(14);
    auto *ok =
        new StadiumButton(u"알겠어요"_s, {.fill = &VeltoColors::accent, .ink = std::nullopt, .cornerRadius = 16});
    ok->setObjectName(u"friend-intro-ok"_s);
    ok->setFixedHeight(kOkHeight);
    // `close` must hold a function, since calling an empty std::function throws. The sheet does
    // not close itself; it only asks.
    connect(ok, &QAbstractButton::clicked, this, [close = std::move(close)] { close(); });
    column->addWidget(ok);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
}

QCoro::Task<> showFriendIntroSheet(const QWidget *context)
{
    auto build = [](RouteResult<NoResult> result) {
        // The result is copied into the callback because the button is pressed long after this
        // builder has returned. What dismiss reports is dropped, so a refusal has no further
        // effect here.
        return new HandleDragSheet(new FriendIntroSheet([result] { (void)result.dismiss(); }));
    };
    (void)co_await showHandleDragSheet<NoResult>(context, std::move(build));
}

} // namespace velto
