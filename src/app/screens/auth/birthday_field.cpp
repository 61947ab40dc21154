/*
 * Shows an optional birthday in a pressable box and lets the user change it through the birthday
 * dialog. A press awaits the dialog and passes its pick to choose(); the clear button calls
 * choose() with no birthday. choose() updates the display and then emits changed(), while
 * setBirthday() updates the display alone, so an owner can fill the field without hearing its own
 * change back.
 */
#include "birthday_field.h"

#include "birthday_dialog.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/paint/outlined_box.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kLabel{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12};
constexpr TextLook kValue{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 16};
constexpr TextLook kNone{&AppTextTheme::bodyLarge, &VeltoColors::inkMuted, 16};
constexpr TextLook kNotice{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The rounded box the field is pressed on.
class BirthdayBox : public Pressable
{
public:
    BirthdayBox()
    {
        setObjectName(u"auth-birthday"_s);
        setAccessibleName(u"생일 (선택)"_s);
        setMinimumHeight(64);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The shared pointer keeps the theme alive for the whole paint, as colours are read from
        // it more than once.
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        const QPainterPath shape = paintOutlinedBox(painter, rect(), 16, theme->colorScheme.surface,
                                                    withOpacity(theme->colorScheme.onSurface, 0.08));
        // The state layer is painted on the path that the box itself was drawn with, so it follows
        // the same rounded outline.
        paintStates(painter, shape, theme->colorScheme.onSurface);
    }
};

} // namespace

BirthdayField::BirthdayField(QWidget *parent)
    : QWidget(parent), m_box(new BirthdayBox), m_value(new TextView(u"선택 안 함"_s, kNone)),
      m_clear(new IconButton(Icon::close, u"생일 지우기"_s, IconButton::Look{.size = 40, .iconSize = 18}))
{
    m_value->setObjectName(u"auth-birthday-text"_s);
    m_clear->setObjectName(u"auth-birthday-clear"_s);
    m_clear->hide();

    auto *row = new QHBoxLayout(m_box);
    // The right margin is half the left one because the clear button brings space of its own: 40
    // wide around an icon of 18, it leaves 11 on either side.
    row->setContentsMargins(16, 9, 8, 9);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new TextView(u"생일 (선택)"_s, kLabel));
    column->addWidget(m_value);
    row->addLayout(column, 1);
    row->addWidget(m_clear);

    auto *notice = new TextView(
        u"생일을 입력하면 친구 캘린더에 내 생일이 표시돼요.\n입력은 선택이고, 알림은 설정에서 끌 수 있어요."_s,
        kNotice);
    notice->setObjectName(u"auth-birthday-notice"_s);
    notice->setWrapped(true);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(6);
    page->addWidget(m_box);
    page->addWidget(notice);

    connect(m_box, &Pressable::clicked, this, [this] { open(); });
    connect(m_clear, &IconButton::clicked, this, [this] { choose(std::nullopt); });
}

// The stored value, the text, its look and the clear button change together, so the box does not
// show a date that birthday() would not return.
void BirthdayField::setBirthday(std::optional<Birthday> birthday)
{
    m_birthday = birthday;
    m_value->setText(birthday ? birthday->label() : u"선택 안 함"_s);
    m_value->setLook(birthday ? kValue : kNone);
    m_clear->setVisible(birthday.has_value());
}

void BirthdayField::choose(std::optional<Birthday> birthday)
{
    // Set before the signal goes out, so a slot that reads birthday() already sees the new value.
    setBirthday(birthday);
    Q_EMIT changed(birthday);
}

ScreenAction BirthdayField::open()
{
    // The outer optional says whether there was an answer, the inner one what it was. No pick
    // leaves the field as it is; a pick without a birthday clears it.
    const std::optional<BirthdayPick> pick = co_await showBirthdayPicker(this, m_birthday);
    if (pick)
        choose(pick->birthday);
}

} // namespace velto
