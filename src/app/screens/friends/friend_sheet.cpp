/*
 * Shows one friend, lets the user pick that friend's colour, and closes with the action chosen. A
 * colour makes a round trip: a swatch or applyHex sets it on the notifier of friendColorsProvider,
 * and the watch answers through setCurrent, which brings the avatar, the placeholder and the
 * swatches in line. Typed codes go through filterHex to showHex, which keeps the error line, the
 * button and the preview in step with the text. The action rows do no work themselves; they close
 * the sheet's result with a value for the caller of showFriendSheet.
 */
#include "friend_sheet.h"

#include "color_swatch.h"
#include "providers/friends/friend_color_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/lists/wrap_row.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/rows/action_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr int kAvatar = 52;
constexpr int kSwatchGap = 12;
constexpr int kPreview = 40;
// Room for a "#" and six digits.
constexpr int kHexMaxLength = 7;
constexpr int kApplyHeight = 48;
constexpr int kApplyMinWidth = 64;

constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 21, QFont::Bold};
constexpr TextLook kCodeLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kTitleLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kErrorLook{&AppTextTheme::bodySmall, &AppColorScheme::error};

// The colour the typed code stands for, or a faint disc while it stands for none.
class HexPreview final : public QWidget
{
public:
    // The preview stores no colour and asks for it at each paint, so whoever changes the text must
    // also call update, as showHex does.
    explicit HexPreview(std::function<std::optional<QColor>()> typed) : m_typed(std::move(typed))
    {
        setObjectName(u"friend-hex-preview"_s);
        setFixedSize(kPreview, kPreview);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_typed().value_or(withOpacity(themeOf(this)->colorScheme.onSurface, 0.08)));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    std::function<std::optional<QColor>()> m_typed;
};

[[nodiscard]] bool isHexCharacter(QChar character)
{
    return character == u'#' || (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'f') ||
           (character >= u'A' && character <= u'F');
}

} // namespace

// The relation is moved into m_friend, and the initialisers after it read m_friend and m_current,
// so the class has to declare its members in this order. The preview's lambda reads m_hex, which
// is set after it, but runs no earlier than the first paint.
FriendSheet::FriendSheet(state::Container &container, Friendship relation, RouteResult<FriendSheetAction> result,
                         QWidget *parent)
    : QWidget(parent), m_container(container), m_friend(std::move(relation)), m_current(friendColorOf(m_friend)),
      m_avatar(new FriendAvatar(m_friend.nickname, m_current, kAvatar)),
      m_swatches(new WrapRow(kSwatchGap, kSwatchGap)), m_preview(new HexPreview([this] { return typedColor(); })),
      m_hex(new QLineEdit), m_hexError(new TextView(u"색 코드는 #1A2B3C 처럼 써 주세요"_s, kErrorLook)),
      m_apply(new StadiumButton(u"적용"_s, {.fill = &VeltoColors::accent, .ink = std::nullopt, .cornerRadius = 12}))
{
    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    scroll->widget()->setObjectName(u"friend-sheet"_s);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 0, kSide, kSide);

    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    auto *name = new TextView(m_friend.nickname, kNameLook);
    name->setElided(true);
    names->addWidget(name);
    names->addWidget(new TextView(m_friend.friendCode, kCodeLook));
    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(m_avatar);
    header->addLayout(names, 1);
    column->addLayout(header);
    column->addSpacing(22);
    auto *title = new TextView(u"내 달력에서 "_s + m_friend.nickname + u" 색"_s, kTitleLook);
    title->setWrapped(true);
    column->addWidget(title);
    column->addSpacing(12);
    column->addWidget(m_swatches);
    column->addSpacing(18);
    column->addWidget(new TextView(u"색 코드로 직접 정하기"_s, kHintLook));
    column->addSpacing(8);

    m_hex->setObjectName(u"friend-hex-input"_s);
    m_hex->setAccessibleName(u"색 코드"_s);
    m_hex->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    // textEdited leaves out changes made by code, so filterHex can call setText without coming
    // back to itself.
    connect(m_hex, &QLineEdit::textEdited, this, &FriendSheet::filterHex);
    // Return gets to applyHex even while the button is disabled, which is why applyHex checks the
    // code again.
    connect(m_hex, &QLineEdit::returnPressed, this, &FriendSheet::applyHex);
    m_apply->setObjectName(u"friend-hex-apply"_s);
    m_apply->setMinimumSize(kApplyMinWidth, kApplyHeight);
    connect(m_apply, &QAbstractButton::clicked, this, &FriendSheet::applyHex);
    m_hexError->setObjectName(u"friend-hex-error"_s);
    auto *input = new QVBoxLayout;
    input->setSpacing(4);
    input->addWidget(m_hex);
    input->addWidget(m_hexError);
    auto *hexRow = new QHBoxLayout;
    hexRow->setSpacing(12);
    hexRow->addWidget(m_preview, 0, Qt::AlignTop);
    hexRow->addLayout(input, 1);
    hexRow->addWidget(m_apply, 0, Qt::AlignTop);
    column->addLayout(hexRow);
    column->addSpacing(20);

    struct Action {
        Icon icon;
        QString label;
        ThemeColor color;
        QString key;
        FriendSheetAction value;
    };
    // The rows appear in the order of this array.
    const Action actions[] = {
        {Icon::chatBubble, u"메시지 보내기"_s, &VeltoColors::accent, u"friend-sheet-message"_s,
         FriendSheetAction::message},
        {Icon::personRemove, u"친구 끊기"_s, &VeltoColors::accent, u"friend-sheet-remove"_s, FriendSheetAction::remove},
        {Icon::block, u"차단하기"_s, &AppColorScheme::error, u"friend-sheet-block"_s, FriendSheetAction::block},
    };
    for (const Action &action : actions) {
        auto *row = new ActionRow(action.icon, action.label, action.color, actionRowLooks::card);
        row->setObjectName(action.key);
        // The array ends with the constructor, so the value is copied into the connection.
        connect(row, &QAbstractButton::clicked, this, [result, value = action.value] { result.close(value); });
        column->addWidget(row);
        column->addSpacing(8);
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);

    // Colours are looked up by otherId, the key that both set calls write under. A friend with no
    // entry falls back to friendColorOf.
    container.watcher(this)->watch(friendColorsProvider, [this](const FriendColors &colors) {
        setCurrent(colors.contains(m_friend.otherId) ? QColor::fromRgba(colors.value(m_friend.otherId))
                                                     : friendColorOf(m_friend));
    });
    // No edit has happened yet, so the first state is set by hand: the text is empty and the error
    // line is hidden.
    showHex();
}

void FriendSheet::setCurrent(const QColor &color)
{
    m_current = color;
    m_avatar->setColor(color);
    m_hex->setPlaceholderText(hexOf(color));
    QList<QColor> shown;
    // The comparison is by ARGB value, the form the palette is stored in.
    const bool inPalette = std::find(kFriendColors.begin(), kFriendColors.end(), color.rgba()) != kFriendColors.end();
    // A colour from outside the palette goes in front, so the present colour has a swatch to mark.
    // One from the palette is not added again, which would give two items the same key.
    if (!inPalette)
        shown.append(color);
    for (const QRgb swatch : kFriendColors)
        shown.append(QColor::fromRgba(swatch));
    QList<KeyedItem> swatches;
    for (const QColor &swatchColor : std::as_const(shown)) {
        swatches.append(KeyedItem(QString::number(swatchColor.rgba()), swatchColor, [this](const QColor &made) {
            // Made unchecked, as the loop at the end of setCurrent marks new and kept swatches
            // alike.
            auto *swatch = new ColorSwatch(made, false);
            connect(swatch, &QAbstractButton::clicked, this,
                    [this, made] { m_container.notifier(friendColorsProvider).set(m_friend.otherId, made); });
            return swatch;
        }));
    }
    m_swatches->setItems(std::move(swatches));
    // The swatch tapped stays, and with it the pointer's and the keyboard's place on it.
    for (QWidget *shownSwatch : m_swatches->items()) {
        // The cast holds because the builder above makes nothing but ColorSwatch.
        auto *swatch = static_cast<ColorSwatch *>(shownSwatch);
        // Going through all the swatches takes the mark off the former colour in the same pass.
        swatch->setChecked(swatch->color().rgba() == color.rgba());
    }
}

std::optional<QColor> FriendSheet::typedColor() const
{
    return parseHexColor(m_hex->text());
}

// Drops what cannot belong to a colour code and cuts the rest at seven characters: " #1a2b3cff"
// becomes "#1a2b3c". A "#" is kept wherever it stands, so text that passes here may still not
// parse.
void FriendSheet::filterHex(const QString &typed)
{
    QString kept;
    for (const QChar character : typed) {
        if (isHexCharacter(character) && kept.size() < kHexMaxLength)
            kept.append(character);
    }
    // Text that needs no change is not written back, since setText would move the caret to the end
    // in the middle of an edit.
    if (kept != typed)
        m_hex->setText(kept);
    showHex();
}

void FriendSheet::showHex()
{
    const QString trimmed = m_hex->text().trimmed();
    const bool parses = typedColor().has_value();
    // An empty field is no error, though nothing can be applied from it unless it parses. A code
    // still being typed shows the line until it parses.
    m_hexError->setVisible(!trimmed.isEmpty() && !parses);
    m_apply->setEnabled(parses);
    m_preview->update();
}

void FriendSheet::applyHex()
{
    const std::optional<QColor> color = typedColor();
    if (!color)
        return;
    // Set before the field is emptied. Clearing the text then uncovers the placeholder, where
    // setCurrent writes the present colour.
    m_container.notifier(friendColorsProvider).set(m_friend.otherId, *color);
    m_hex->clearFocus();
    m_hex->clear();
    // clear emits no textEdited, so the error line, the button and the preview are brought up to
    // date by hand.
    showHex();
}

QCoro::Task<std::optional<FriendSheetAction>> showFriendSheet(const QWidget *context, state::Container &container,
                                                              const Friendship &relation)
{
    // The builder keeps its own copy of the relation but refers to the container, which therefore
    // has to live as long as the sheet does.
    return showHandleDragSheet<FriendSheetAction>(
        context, [&container, relation](RouteResult<FriendSheetAction> result) {
            return new HandleDragSheet(new FriendSheet(container, relation, result));
        });
}

} // namespace velto
