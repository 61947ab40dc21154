/*
 * Lays out the request for support and, when the build names an account number, a card with the
 * bank, the holder, the number and a copy button. The constructor decides once which of the two
 * forms the page takes, as the account does not change afterwards. The number's label follows the
 * theme by itself through its change events, and the copy button runs a coroutine that reports in
 * the message bar once the copying has ended.
 */
#include "support_settings_body.h"

#include "support_config.h"
#include "theme/theme_scope.h"
#include "widgets/auth/copy_to_clipboard.h"
#include "widgets/buttons/text_button.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kIntroLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kBankLook{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kNumberLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 16};
constexpr TextLook kMissingLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The account number, selectable so that it can be copied by hand as well, in the theme's look.
class SelectableNumber final : public QLabel
{
public:
    explicit SelectableNumber(const QString &number) : QLabel(number)
    {
        setObjectName(u"support-account"_s);
        // QLabel otherwise guesses the format from the text; this shows the configured number
        // exactly as it is written.
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Sets the first look at once, without waiting for a change event.
        restyle();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // The base class handles the change first, so restyle compares against the label's updated
        // font and palette.
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
            restyle();
    }

private:
    void restyle()
    {
        const AppTheme &theme = *themeOf(this);
        const QFont font = theme.font(kNumberLook.styleIn(theme));
        // Setting a font sends a FontChange, which leads back into restyle. Setting it just when
        // it differs ends that: the second pass finds the font equal and stops. The palette below
        // is compared for the same reason.
        if (font != this->font())
            setFont(font);
        // Starts from the current palette and replaces the text colour alone, so the other roles,
        // such as the selection's colours, stay.
        QPalette colors = palette();
        colors.setColor(QPalette::WindowText, theme.colorScheme.onSurface);
        if (colors != palette())
            setPalette(colors);
    }
};

} // namespace

SupportAccount SupportAccount::configured()
{
    // Each value is read up to its terminating zero. Trimming makes a number of nothing but spaces
    // empty, which the page treats as no account.
    return {QString::fromUtf16(support_config::supportBankName).trimmed(),
            QString::fromUtf16(support_config::supportAccountHolder).trimmed(),
            QString::fromUtf16(support_config::supportAccountNumber).trimmed()};
}

SupportSettingsBody::SupportSettingsBody(SupportAccount account, QWidget *parent)
    : QWidget(parent), m_account(std::move(account))
{
    setObjectName(u"support-settings"_s);
    auto *intro = new TextView(u"앱과 프로그램을 계속 만들고 유지하는 데\n소액이라도 감사히 받겠습니다."_s, kIntroLook);
    intro->setWrapped(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(intro);
    // The number alone decides: a bank or a holder without a number is not shown. The early return
    // leaves the page with the intro and this line, and without a copy button.
    if (m_account.number.isEmpty()) {
        auto *missing = new TextView(u"후원 계좌는 아직 준비하고 있어요."_s, kMissingLook);
        missing->setObjectName(u"support-missing"_s);
        missing->setWrapped(true);
        column->addWidget(missing);
        return;
    }

    // Reads m_account, not the parameter, which was moved from in the initializer list.
    auto *bank = new TextView(m_account.bankName + u"  "_s + m_account.holder, kBankLook);
    bank->setWrapped(true);
    auto *number = new SelectableNumber(m_account.number);
    auto *copy = new TextButton(u"복사"_s, &VeltoColors::accent);
    copy->setObjectName(u"support-copy"_s);
    connect(copy, &QAbstractButton::clicked, this, [this] { copyNumber(); });
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(bank);
    texts->addWidget(number);
    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 8, 14);
    row->addLayout(texts, 1);
    row->addWidget(copy);
    column->addWidget(card);
}

ScreenAction SupportSettingsBody::copyNumber()
{
    QCoro::Task<> copying = copyToClipboard(m_account.number);
    // Suspends until the copying has ended, so the confirmation does not come before it.
    co_await std::move(copying);
    MessageBar *bar = MessageBar::of(this);
    // Clears the message still showing, so that a second press is answered by a new one instead of
    // leaving the former in place.
    bar->hideCurrent();
    bar->show(u"계좌번호를 복사했어요"_s);
}

} // namespace velto
