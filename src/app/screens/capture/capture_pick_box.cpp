/*
 * Builds the box that offers picking or pasting pictures. Shows::of reduces the capture value to
 * the few facts the box depends on, and the constructor turns them once into texts, enabled
 * buttons and fading. There is no setter, so other facts need a new box; being comparable, Shows
 * lets a keyed list tell when that is due. Clicks go out through the two Actions.
 */
#include "capture_pick_box.h"

#include "capture_dashed_box.h"
#include "capture_drop_hint.h"
#include "theme/text_look.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/icons/icon_tile.h"
#include "widgets/lists/wrap_row.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_mark.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kTitle{&AppTextTheme::titleLarge, &AppColorScheme::onSurface, 19, QFont::Bold};
constexpr TextLook kLine{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr double kExhaustedOpacity = 0.5;

// Icon, icon size and padding are overwritten here, so callers choose just the colors in `look`.
StadiumButton *pillButton(const QString &key, const QString &label, Icon icon, StadiumButton::Look look)
{
    look.icon = icon;
    look.iconSize = 18;
    look.padding = 18;
    auto *button = new StadiumButton(label, look);
    button->setObjectName(key);
    button->setMinimumHeight(44);
    return button;
}
} // namespace

CapturePickBox::Shows CapturePickBox::Shows::of(const CaptureVm &vm)
{
    // Zero remaining counts as exhausted only when a status is there. Without one, the box neither
    // fades nor says that the day's uses are spent.
    return {.remaining = vm.remaining(),
            .exhausted = vm.status && vm.remaining() == 0,
            .busy = vm.busy,
            .clipboardHasImage = vm.clipboardHasImage};
}

CapturePickBox::CapturePickBox(Shows shows, std::optional<int> height, bool dropHint, Actions actions, QWidget *parent)
    : QWidget(parent)
{
    const int remaining = shows.remaining;
    const bool exhausted = shows.exhausted;
    // Either reason turns off both buttons, but only exhaustion changes the line of text and fades
    // the box.
    const bool disabled = shows.busy || exhausted;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new IconTile(Icon::image, 52, 26, 16), 0, Qt::AlignHCenter);
    if (dropHint) {
        column->addWidget(new CaptureDropHint(false), 0, Qt::AlignHCenter);
    } else {
        auto *title = new TextView(u"캡처를 골라 주세요"_s, kTitle);
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title, 0, Qt::AlignHCenter);
    }
    // The number left today is also given as the most pictures for one go: with 3 remaining, the
    // line ends in 최대 3장.
    auto *line = new TextView(exhausted ? u"오늘은 모두 썼어요 · 내일 다시 쓸 수 있어요"_s
                                        : u"대화 캡처나 다른 캘린더 화면 · 한 번에 최대 %1장"_s.arg(remaining),
                              kLine);
    line->setObjectName(u"capture-pick-line"_s);
    line->setAlignment(Qt::AlignCenter);
    line->setWrapped(true);
    column->addWidget(line);

    auto *pick = pillButton(u"capture-pick"_s, dropHint ? u"사진 고르기"_s : u"사진 보관함"_s, Icon::photoLibrary,
                            {.fill = &VeltoColors::accent, .ink = std::nullopt});
    pick->setEnabled(!disabled);
    // The lambda copies the function it needs, because `actions` is gone once the constructor
    // returns.
    connect(pick, &QAbstractButton::clicked, this, [pick = actions.pick] { pick(); });
    auto *paste = pillButton(u"capture-paste"_s, u"붙여넣기"_s, Icon::paste,
                             {.fill = &VeltoColors::chipFill, .ink = ThemeColor(&VeltoColors::inkSoft)});
    // Pasting also needs an image on the clipboard, so this button can be off while picking is on.
    paste->setEnabled(!disabled && shows.clipboardHasImage);
    connect(paste, &QAbstractButton::clicked, this, [paste = actions.paste] { paste(); });
    // The row takes its items through builders. These hand over the buttons made above, with their
    // enabled state and connections already set.
    auto *buttons = new WrapRow(8, 8);
    buttons->setItems(
        {KeyedItem(u"pick"_s, [pick] { return pick; }), KeyedItem(u"paste"_s, [paste] { return paste; })});
    column->addWidget(buttons, 0, Qt::AlignHCenter);

    auto *box = new CaptureDashedBox(content, 22, false);
    if (height)
        box->setFixedHeight(*height);
    // The effect sits on the box and so fades everything inside it together. The box takes
    // ownership of the effect.
    if (exhausted) {
        auto *faded = new QGraphicsOpacityEffect(box);
        faded->setOpacity(kExhaustedOpacity);
        box->setGraphicsEffect(faded);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    // The guided tour points at the box wherever a layout shows it.
    setObjectName(u"capture.pick"_s);
    TourMark::on(this);
}

} // namespace velto
