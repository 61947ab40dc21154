/*
 * Lets the user colour the chat background and both kinds of bubble, with a live preview. One set
 * of controls serves all three targets: m_target says which one is being edited, and swatches,
 * code field and object names are refilled for it. Changes go through store() or the picture and
 * reset calls to chatStyleProvider; m_style is then read back, syncCode() puts the colour into the
 * field and showStyle() redraws. syncCode() has to come before showStyle(), which judges the code
 * from the field's text. The watcher also calls showStyle() when the style or the photo folder
 * changes.
 */
#include "chat_settings_body.h"

#include "chat_style_preview.h"
#include "chat_swatches.h"
#include "images/picture_file.h"
#include "models/friend.h"
#include "models/luminance.h"
#include "providers/chat/chat_style_pictures.h"
#include "providers/chat/chat_style_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/themes/theme_swatches.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "unkept_setting.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/buttons/text_button.h"
#include "widgets/color_wheel/color_wheel_sheet.h"
#include "widgets/cross_fade.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/divider_line.h"
#include "widgets/frame/navigator.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/notice_box.h"
#include "widgets/panel.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <chrono>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {

namespace {

using Target = ChatSettingsBody::Target;

// How long setNotice() leaves a notice up before the hint returns.
constexpr auto kNoticeTime = 3s;
constexpr auto kInkFade = 200ms;
constexpr int kSwatchesPerRow = 6;
constexpr int kSwatchGap = 8;
constexpr int kCodeLength = 6;

constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 17, QFont::Bold};
constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 14, QFont::Bold};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kAppliedLook{&AppTextTheme::bodySmall, &VeltoColors::positive, 12, QFont::Bold};
constexpr TextLook kCodeLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 16};

// The name goes into the tab's key and the prefix into the object names of the controls below, so
// the tab for the user's own bubbles is "chat-tab-mine" while its swatches start with
// "chat-mine-". Presets are ARGB values, offered in the order given.
struct TargetInfo {
    Target target;
    const char16_t *name;
    const char16_t *label;
    const char16_t *prefix;
    std::vector<quint32> presets;
};

// The order must match the values of Target: infoOf() indexes this array by the enum, and the tabs
// use the same number as their segment index. An entry out of place would edit one target while
// showing another.
const std::array<TargetInfo, 3> kTargets{{
    {Target::background,
     u"background",
     u"배경",
     u"chat-bg",
     {0xFFFFFFFF, 0xFFFBF6EE, 0xFFFDEFEF, 0xFFEEF5EC, 0xFFEAF1F7, 0xFFF1ECF7, 0xFF2B241D, 0xFF1C2530}},
    {Target::mine,
     u"mine",
     u"내 말풍선",
     u"chat-mine",
     {0xFFB5532D, 0xFF4F7A9C, 0xFF6B8F71, 0xFF9C6FB0, 0xFFC0607A, 0xFFB58A2E, 0xFF3F8F8F, 0xFF4A4A4A}},
    {Target::theirs,
     u"theirs",
     u"상대 말풍선",
     u"chat-theirs",
     {0xFFFFFFFF, 0xFFF3ECE2, 0xFFE6EBE3, 0xFFE3ECF4, 0xFFF4E6E6, 0xFFECE6F4, 0xFF3A3A3A}},
}};

// The targets side by side, each led by a dot of its colour.
const SegmentedLook kTargetLook{
    .shows = SegmentedLook::Shows::dotAndLabel,
    .ink = &VeltoColors::inkSoft,
    .chosenInk = &VeltoColors::accent,
    .weight = QFont::DemiBold,
    .chosenWeight = QFont::Bold,
    .labelSize = 13,
    .icon = 10,
    .iconGap = 5,
};

[[nodiscard]] QList<SegmentChoice> targetChoices()
{
    QList<SegmentChoice> choices;
    for (const TargetInfo &info : kTargets)
        choices.append({.key = u"chat-tab-"_s + QString::fromUtf16(info.name),
                        .icon = info.target == Target::background ? Icon::wallpaper : Icon::chatBubble,
                        .label = QString::fromUtf16(info.label)});
    return choices;
}

[[nodiscard]] const TargetInfo &infoOf(Target target)
{
    // at() throws if a new Target value has no entry in the array, rather than reading past its
    // end.
    return kTargets.at(static_cast<std::size_t>(target));
}

[[nodiscard]] QString prefixOf(Target target)
{
    return QString::fromUtf16(infoOf(target).prefix);
}

[[nodiscard]] QString argbKey(Target target, quint32 color)
{
    // Pads to eight lowercase hex digits, alpha first: 0xFFB5532D for the user's own bubbles gives
    // "chat-mine-ffb5532d".
    return prefixOf(target) + u'-' + u"%1"_s.arg(color, 8, 16, QLatin1Char('0'));
}

// The colour a target shows while it has none of its own.
[[nodiscard]] QColor shownDefault(Target target, const AppTheme &theme)
{
    // These come from the theme at the moment of the call, so an unset target follows the theme
    // instead of keeping a copied colour.
    switch (target) {
    case Target::background:
        return theme.scaffoldBackground;
    case Target::mine:
        return theme.velto.accent;
    case Target::theirs:
        break;
    }
    return theme.colorScheme.surface;
}

// What a swatch shows, for the grid to keep a swatch whose look did not change.
struct SwatchSpec {
    // Anything that changes a swatch's look has to be a field here, as equal specs let the grid
    // keep the old widget. The file is included so that a new picture replaces the swatch even
    // though its key stays the same.
    enum class Kind { defaultColor, picture, color, wheel } kind;
    quint32 color = 0;
    bool chosen = false;
    std::optional<QString> file;

    friend bool operator==(const SwatchSpec &, const SwatchSpec &) = default;
};

// A small square of the code's colour beside the field.
class ColorSquare final : public QWidget
{
public:
    ColorSquare() { setFixedSize(18, 18); }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withOpacity(themeOf(this)->colorScheme.onSurface, 0.15), 1));
        painter.setBrush(m_color);
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so it fills whole pixels
        // inside the 18 by 18 square instead of blurring across two or being cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QColor m_color;
};

} // namespace

ChatSettingsBody::ChatSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_back(new IconButton(Icon::arrowBack, u"뒤로"_s)),
      m_preview(new ChatStylePreview), m_swatches(new KeyedGrid(kSwatchesPerRow, kSwatchGap, KeyedGrid::Sizing::asked)),
      m_removePicture(new TextButton(u"사진 지우기"_s, &VeltoColors::accent)), m_codeSquare(new ColorSquare),
      m_code(new QLineEdit), m_applied(new QWidget),
      m_codeHint(new TextView(u"6자리 색 코드를 넣어 주세요"_s, kHintLook)), m_inkHint(new QWidget),
      m_inkNotice(new NoticeBox({}, noticeLooks::change)), m_inkLine(new QWidget)
{
    setObjectName(u"chat-settings"_s);
    m_back->setObjectName(u"chat-back"_s);
    // Navigator::of() isn't checked for null here; the click relies on showEvent() showing the
    // button only when there is a navigator that can pop.
    connect(m_back, &QAbstractButton::clicked, this, [this] { (void)Navigator::of(this)->maybePop(); });
    auto *resetButton = new TextButton(u"되돌리기"_s, &VeltoColors::accent);
    resetButton->setObjectName(u"chat-reset"_s);
    connect(resetButton, &QAbstractButton::clicked, this, [this] { reset(); });
    auto *title = new TextView(u"채팅 꾸미기"_s, kTitleLook);
    title->setAlignment(Qt::AlignCenter);
    auto *header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addWidget(title, 1);
    header->addWidget(resetButton);

    m_tabs = new SegmentedControl(kTargetLook, targetChoices(), static_cast<int>(m_target));
    // The segment index is turned back into a target through kTargets, the same table that gave
    // the tabs their order.
    connect(m_tabs, &SegmentedControl::picked, this,
            [this](int index) { select(kTargets.at(static_cast<std::size_t>(index)).target); });

    m_removePicture->setObjectName(u"chat-bg-photo-remove"_s);
    connect(m_removePicture, &QAbstractButton::clicked, this, [this] { removePicture(); });

    m_code->setAccessibleName(u"직접 입력"_s);
    m_code->setMaxLength(kCodeLength);
    // Allows zero to six digits so that a half-typed or emptied code is accepted as input;
    // codeEdited() decides when it is complete. The "#" is a separate label and not part of the
    // text.
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9A-Fa-f]{0,6}"_s), m_code));
    m_code->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhPreferUppercase | Qt::ImhNoAutoUppercase);
    makeBareLineEdit(m_code);
    // textEdited fires for the user's typing but not for setText(), so neither the uppercase
    // rewrite below nor syncCode() leads back into this handler.
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText() moves the caret to the end, which would disturb typing in the middle of
            // the code. Uppercasing hex digits keeps the length, so the old position still fits.
            const int caret = m_code->cursorPosition();
            m_code->setText(upper);
            m_code->setCursorPosition(caret);
        }
        codeEdited(upper);
    });
    auto *appliedRow = new QHBoxLayout(m_applied);
    appliedRow->setContentsMargins(0, 0, 0, 0);
    appliedRow->setSpacing(2);
    appliedRow->addWidget(new IconView(Icon::check, 14, &VeltoColors::positive));
    appliedRow->addWidget(new TextView(u"적용됨"_s, kAppliedLook));
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    codeRow->addWidget(new TextView(u"직접 입력"_s, kLabelLook));
    codeRow->addWidget(m_codeSquare);
    codeRow->addWidget(new TextView(u"# "_s, kCodeLook));
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_applied);
    m_codeHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 14);
    cardColumn->setSpacing(10);
    cardColumn->addWidget(m_swatches);
    cardColumn->addWidget(m_removePicture, 0, Qt::AlignLeft);
    cardColumn->addWidget(
        new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
    cardColumn->addLayout(codeRow);
    cardColumn->addWidget(m_codeHint);

    m_inkHint->setObjectName(u"chat-ink-hint"_s);
    auto *hintRow = new QHBoxLayout(m_inkHint);
    hintRow->setContentsMargins(4, 0, 4, 0);
    hintRow->setSpacing(6);
    hintRow->addWidget(new IconView(Icon::info, 14, &VeltoColors::inkMuted));
    auto *hintText = new TextView(u"글씨 색은 고른 색에 맞춰 자동으로 바뀌어요"_s, kHintLook);
    hintText->setWrapped(true);
    hintRow->addWidget(hintText, 1);
    m_inkNotice->setObjectName(u"chat-ink-notice"_s);
    // The hint and the notice share this box and setNotice() shows one at a time. The box is also
    // what gets cross-faded, so both must stay inside it.
    auto *inkBox = new QVBoxLayout(m_inkLine);
    inkBox->setContentsMargins(0, 0, 0, 0);
    inkBox->addWidget(m_inkHint);
    inkBox->addWidget(m_inkNotice);
    m_inkNotice->hide();

    auto *scroll = new ScrollPane(ScrollPane::Height::room, {.margins = {0, 4, 0, 24}});
    scroll->column()->setSpacing(12);
    scroll->column()->addWidget(m_tabs);
    scroll->column()->addWidget(card);
    scroll->column()->addWidget(m_inkLine);
    scroll->column()->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 0);
    column->setSpacing(10);
    // Header and preview sit outside the scroll pane, so the preview stays in view while the user
    // scrolls through the controls.
    column->addLayout(header);
    column->addWidget(m_preview);
    column->addWidget(scroll, 1);

    // Both values are stored before showStyle() runs, since the background's path needs the folder
    // as well as the file name.
    container.watcher(this)->watchAll(chatStyleProvider, photoDirProvider,
                                      [this](const ChatStyle &style, const state::AsyncValue<QString> &dir) {
                                          m_style = style;
                                          m_folder = dir.latest();
                                          showStyle();
                                      });
}

void ChatSettingsBody::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Checked on each show, because the answer depends on where the widget sits by then and may
    // differ from one show to the next.
    const Navigator *navigator = Navigator::of(this);
    m_back->setVisible(navigator != nullptr && navigator->canPop());
}

std::optional<quint32> ChatSettingsBody::storedColor(Target target) const
{
    // Empty means the target has no colour of its own; shownDefault() supplies the one to display.
    switch (target) {
    case Target::background:
        return m_style.background;
    case Target::mine:
        return m_style.mine;
    case Target::theirs:
        break;
    }
    return m_style.theirs;
}

std::optional<QString> ChatSettingsBody::pictureFile() const
{
    // Empty while the folder is unknown, even if the style names a picture. Code that asks whether
    // there is a picture tests backgroundImage instead.
    return photoFilePath(m_folder, m_style.backgroundImage);
}

// Redraws everything from m_style, m_folder, m_target and the text in the code field, and stores
// nothing. It is therefore fine to call after any change, but those four must be up to date first.
void ChatSettingsBody::showStyle()
{
    const AppTheme &theme = *themeOf(this);
    m_preview->setStyle(m_style, pictureFile());
    // The dots show all three targets at once, so each is refreshed, not just the chosen one. The
    // controls further down concern m_target alone.
    for (const TargetInfo &info : kTargets) {
        const std::optional<quint32> color = storedColor(info.target);
        m_tabs->setDot(static_cast<int>(info.target),
                       color ? QColor::fromRgba(*color) : shownDefault(info.target, theme));
    }
    m_tabs->setChosen(static_cast<int>(m_target));
    showSwatches();
    const std::optional<quint32> color = storedColor(m_target);
    m_codeSquare->setVisible(color.has_value());
    // The cast holds because the constructor always puts a ColorSquare into this member. Without a
    // stored colour the square is hidden and keeps its old one.
    if (color)
        static_cast<ColorSquare *>(m_codeSquare)->setColor(QColor::fromRgba(*color));
    const QString prefix = prefixOf(m_target);
    // The field and its two marks are shared by the targets, so their names move with the choice,
    // for example from "chat-bg-hex" to "chat-mine-hex".
    m_code->setObjectName(prefix + u"-hex"_s);
    m_applied->setObjectName(prefix + u"-applied"_s);
    m_codeHint->setObjectName(prefix + u"-hex-hint"_s);
    const QString text = m_code->text();
    // At most one of the two marks shows. An empty field shows neither, "B55" shows the hint, and
    // "B5532D" shows the applied mark.
    const bool valid = text.size() == kCodeLength && parseHexColor(text).has_value();
    m_applied->setVisible(valid);
    m_codeHint->setVisible(!text.isEmpty() && !valid);
    m_removePicture->setVisible(m_target == Target::background && m_style.backgroundImage.has_value());
}

// Lists the swatches for the current target: default, picture (background only), a stored colour
// outside the presets, the presets, then the wheel. The user's own bubbles get 1 + 8 + 1 = 10
// swatches, or 11 with such a colour, which makes two rows of six at most.
void ChatSettingsBody::showSwatches()
{
    const Target target = m_target;
    const std::optional<quint32> stored = storedColor(target);
    // A picture counts only for the background. While there is one, neither the default swatch nor
    // a preset is marked as chosen.
    const bool hasPicture = target == Target::background && m_style.backgroundImage.has_value();
    const QString prefix = prefixOf(target);
    QList<KeyedItem> items;
    items.append(KeyedItem(prefix + u"-default"_s,
                           SwatchSpec{.kind = SwatchSpec::Kind::defaultColor, .chosen = !stored && !hasPicture},
                           [this, key = prefix + u"-default"_s](const SwatchSpec &spec) {
                               auto *swatch = new DefaultSwatch;
                               swatch->setObjectName(key);
                               swatch->setChosen(spec.chosen);
                               connect(swatch, &QAbstractButton::clicked, this, [this] { chooseDefault(); });
                               return static_cast<QWidget *>(swatch);
                           }));
    if (target == Target::background) {
        items.append(
            KeyedItem(u"chat-bg-photo-pick"_s,
                      SwatchSpec{.kind = SwatchSpec::Kind::picture, .chosen = hasPicture, .file = pictureFile()},
                      [this](const SwatchSpec &spec) {
                          auto *swatch = new PictureSwatch;
                          swatch->setPicture(spec.file);
                          connect(swatch, &QAbstractButton::clicked, this, [this] { pickPicture(); });
                          return static_cast<QWidget *>(swatch);
                      }));
    }
    const std::vector<quint32> &presets = infoOf(target).presets;
    // The click behaviour isn't part of SwatchSpec, so a kept swatch would not notice a change in
    // it. That works because it depends only on whether the colour is a preset of this target,
    // which is fixed for a given key.
    const auto colorItem = [this, target](quint32 color, bool chosen, bool applies) {
        return KeyedItem(
            argbKey(target, color), SwatchSpec{.kind = SwatchSpec::Kind::color, .color = color, .chosen = chosen},
            [this, target, applies](const SwatchSpec &spec) {
                auto *swatch = new ThemeSwatch(spec.color);
                swatch->setObjectName(argbKey(target, spec.color));
                swatch->setChosen(spec.chosen);
                if (applies)
                    connect(swatch, &QAbstractButton::clicked, this, [this, color = spec.color] { apply(color); });
                return static_cast<QWidget *>(swatch);
            });
    };
    // A colour from the wheel or the code field gets a swatch of its own, so the choice is visible
    // among the others. With 0xFF123456 stored, an extra chosen swatch precedes the presets; with
    // a preset stored, none is added. It has no click handler, as its colour is already the stored
    // one.
    if (stored && std::find(presets.begin(), presets.end(), *stored) == presets.end())
        items.append(colorItem(*stored, true, false));
    for (const quint32 color : presets)
        items.append(colorItem(color, !hasPicture && stored == color, true));
    items.append(KeyedItem(prefix + u"-wheel"_s, SwatchSpec{.kind = SwatchSpec::Kind::wheel},
                           [this, key = prefix + u"-wheel"_s](const SwatchSpec &) {
                               auto *swatch = new WheelSwatch;
                               swatch->setObjectName(key);
                               swatch->setAccessibleName(u"직접 고르기"_s);
                               connect(swatch, &QAbstractButton::clicked, this, [this] { openWheel(); });
                               return static_cast<QWidget *>(swatch);
                           }));
    m_swatches->setItems(items);
}

void ChatSettingsBody::select(Target target)
{
    // Set first, because syncCode() and showStyle() both work on m_target. The notice is cleared
    // as it spoke of the target being left.
    m_target = target;
    setNotice(std::nullopt);
    syncCode();
    showStyle();
}

void ChatSettingsBody::syncCode()
{
    const std::optional<quint32> color = storedColor(m_target);
    // Drops the first character of hexOf()'s result, so that the field holds the digits alone. No
    // stored colour empties the field.
    const QString text = color ? hexOf(QColor::fromRgba(*color)).mid(1) : QString();
    // Writing only on a difference keeps the caret in place when the code the user has just
    // finished typing is the one that was stored.
    if (text != m_code->text()) {
        m_code->setText(text);
        m_code->setCursorPosition(static_cast<int>(text.size()));
    }
}

void ChatSettingsBody::store(const ChatStyle &style)
{
    tellPictureSaved(this, storeChatStyle(m_container, style));
    // Reads back what the provider now holds instead of assuming that the given style was taken,
    // so the redraw that follows matches the provider either way.
    m_style = m_container.read(chatStyleProvider);
}

// Stores a colour for the current target; swatches, the code field and the wheel all end here. It
// starts from a fresh read so that copyWith() changes one field of the latest style and doesn't
// bring back older values of the others.
void ChatSettingsBody::apply(quint32 color)
{
    m_style = m_container.read(chatStyleProvider);
    const Target target = m_target;
    switch (target) {
    case Target::mine:
        store(m_style.copyWith({.mine = color}));
        break;
    case Target::theirs:
        store(m_style.copyWith({.theirs = color}));
        break;
    case Target::background:
        // Choosing a colour also clears the picture in the same store, so there is no state in
        // between with both changed halfway.
        store(m_style.copyWith({.background = color, .clearBackgroundImage = true}));
        break;
    }
    syncCode();
    showStyle();
    // No notice needs clearing here: select() cleared it on the way to this tab, and the
    // background never sets one.
    if (target == Target::background)
        return;
    // The bubble's text turns dark on a light colour and white on a dark one; say so where the
    // user would not expect it.
    const bool darkInk = relativeLuminance(friendInk(QColor::fromRgba(color))) < 0.5;
    if (target == Target::mine)
        setNotice(darkInk ? std::optional(u"밝은 색이라 글씨를 어둡게 바꿨어요"_s) : std::nullopt);
    else
        setNotice(darkInk ? std::nullopt : std::optional(u"어두운 색이라 글씨를 밝게 바꿨어요"_s));
}

void ChatSettingsBody::chooseDefault()
{
    m_style = m_container.read(chatStyleProvider);
    switch (m_target) {
    case Target::mine:
        store(m_style.copyWith({.clearMine = true}));
        break;
    case Target::theirs:
        store(m_style.copyWith({.clearTheirs = true}));
        break;
    case Target::background:
        // The default background means neither colour nor picture, so both go in one store.
        store(m_style.copyWith({.clearBackground = true, .clearBackgroundImage = true}));
        break;
    }
    // Empties the code field, since the target has no colour now; showStyle() then hides both the
    // applied mark and the hint.
    syncCode();
    setNotice(std::nullopt);
    showStyle();
}

void ChatSettingsBody::codeEdited(const QString &text)
{
    if (text.size() == kCodeLength) {
        const std::optional<QColor> color = parseHexColor(text);
        // A full code equal to the stored colour isn't stored again. A new one goes to apply(),
        // which redraws by itself, hence the return. Shorter codes leave the stored colour alone
        // and only refresh the marks.
        if (color && std::optional(color->rgba()) != storedColor(m_target)) {
            apply(color->rgba());
            return;
        }
    }
    showStyle();
}

void ChatSettingsBody::setNotice(const std::optional<QString> &notice)
{
    // Cancelled before anything else, so that the timeout of an earlier notice can't take down a
    // newer one.
    m_noticeTimer.cancel();
    // True when a notice appears, disappears or changes its wording. Repeating the same notice
    // skips the fade but still restarts its three seconds below.
    const bool changes = notice.has_value() != m_inkNotice->isVisible() || (notice && *notice != m_inkNotice->text());
    // The fade starts while the box still shows its old content; the swap comes after it.
    if (changes)
        crossFade(m_inkLine, kInkFade);
    m_inkHint->setVisible(!notice);
    m_inkNotice->setVisible(notice.has_value());
    if (!notice)
        return;
    m_inkNotice->setText(*notice);
    // The timeout calls this method with no notice, which brings the hint back and returns above
    // without starting another timer.
    m_noticeTimer = m_container.scheduler().once(kNoticeTime, [this] { setNotice(std::nullopt); });
}

ScreenAction ChatSettingsBody::openWheel()
{
    const std::optional<quint32> stored = storedColor(m_target);
    // Without a stored colour the wheel is opened with no initial one, not with the default the
    // target is showing.
    const std::optional<QColor> initial = stored ? std::optional(QColor::fromRgba(*stored)) : std::nullopt;
    QCoro::Task<std::optional<QColor>> choosing = showColorWheelSheet(this, initial);
    const std::optional<QColor> chosen = co_await std::move(choosing);
    // Closing the sheet without a colour leaves the style and any notice untouched.
    if (chosen)
        apply(chosen->rgba());
}

ScreenAction ChatSettingsBody::pickPicture()
{
    // The hold stays in the coroutine's frame until it ends, so a second click during the await
    // gets none and does nothing.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    QCoro::Task<std::optional<PictureSaved>> taking = takeChatPicture(m_container);
    const std::optional<PictureSaved> saved = co_await std::move(taking);
    tellPictureSaved(this, saved);
    // An empty result means no picture was taken in, so there is nothing to read back or redraw.
    if (!saved)
        co_return;
    m_style = m_container.read(chatStyleProvider);
    // The background's colour may differ after the read, so the code field is matched to it before
    // the redraw.
    syncCode();
    showStyle();
}

void ChatSettingsBody::removePicture()
{
    m_style = m_container.read(chatStyleProvider);
    // Clears the picture and leaves the background colour as it was, which is why the code field
    // needs no syncCode() here.
    store(m_style.copyWith({.clearBackgroundImage = true}));
    showStyle();
}

ScreenAction ChatSettingsBody::reset()
{
    Alert<bool> question{
        .title = u"배경과 말풍선을 모두 기본으로 되돌릴까요?"_s,
        .answers = {{.label = u"취소"_s, .value = false, .key = u"chat-reset-cancel"_s},
                    {.label = u"되돌리기"_s, .value = true, .key = u"chat-reset-ok"_s}},
        .key = u"chat-reset-dialog"_s,
    };
    QCoro::Task<std::optional<bool>> asking = showAlertDialog<bool>(this, std::move(question));
    // A dialog closed without an answer gives an empty optional, which counts as a cancel.
    if (!(co_await std::move(asking)).value_or(false))
        co_return;
    // Resets all three targets, not just the chosen one, so the preview and every dot change in
    // the redraw below.
    tellPictureSaved(this, resetChatStyle(m_container));
    m_style = m_container.read(chatStyleProvider);
    syncCode();
    setNotice(std::nullopt);
    showStyle();
}

} // namespace velto
