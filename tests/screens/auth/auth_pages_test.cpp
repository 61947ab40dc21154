/*
 * Checks the parts of the sign-up form and the birthday dialog one by one, then the whole sign-up
 * page. Single widgets are built on the stack and shown as windows of their own, while pages and
 * dialogs open over m_page and are searched by key in m_window. Text arrives as key or input
 * method events sent straight to the line edit, so typing moves no focus and a test that needs a
 * focus change makes it itself. Input is followed by settling the events, since the widgets may
 * react a turn of the event loop later.
 */
#include "screens/auth/birthday_dialog.h"
#include "screens/auth/sign_up_screen.h"
#include "state/container.h"
#include "support/gui/awaited.h"
#include "support/gui/toolkit_fixture.h"
#include "support/temp_app_data.h"
#include "widgets/auth/auth_field.h"
#include "widgets/auth/check_row.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/frame/open_route.h"
#include "widgets/text_view.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Return carries "\r" as its text, as a real key press does; other keys go without text.
void press(QWidget *input, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? u"\r"_s : QString());
    QCoreApplication::sendEvent(input, &event);
}

// A preedit alone leaves the composition open; an empty preedit with a commit string ends it and
// inserts the text.
void compose(QWidget *input, const QString &preedit, const QString &commit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(input, &event);
}

// Adds to what the field already holds, one event per UTF-16 unit. The character travels as the
// event's text, so the key code does not matter.
void typeInto(AuthField *field, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field->input(), &event);
    }
    test::settleEvents();
}

class AuthPages : public test::ToolkitTest
{
protected:
    // Without a type argument it finds a plain QWidget, which is enough for tapping.
    template <typename W = QWidget>
    [[nodiscard]] W *find(const QString &key)
    {
        return test::findByKey<W>(m_window.get(), key);
    }

    void tap(const QString &key)
    {
        m_pointer.tap(find(key));
        test::settleEvents();
    }

    test::TempAppData m_data;
    state::Container m_container;
};

TEST_F(AuthPages, EnterSubmitsOnlyOutsideAnInputMethodComposition)
{
    AuthField field(u"이메일"_s, AuthInput::email);
    field.show();
    QSignalSpy submitted(&field, &AuthField::submitted);
    QLineEdit *input = field.input();

    // The order matters: Enter during the composition, Enter in the same turn as the commit, then
    // Enter once the events have settled. The settling is what separates the Enter that ended the
    // syllable from one meant to submit.
    compose(input, u"ㅎ"_s);
    press(input, Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 0) << "while a syllable is being put together";
    compose(input, QString(), u"한"_s);
    press(input, Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 0) << "the Enter that committed the syllable";
    test::settleEvents();
    press(input, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(submitted.size(), 0) << "Shift+Enter is the field's";
    press(input, Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 1);
    EXPECT_EQ(field.text(), u"한"_s);
}

TEST_F(AuthPages, APasswordHidesBehindBulletsUntilShown)
{
    AuthField field(u"비밀번호"_s, AuthInput::password);
    field.show();
    QLineEdit *input = field.input();
    // 0x2022 is the bullet character; the style is asked with the line edit itself, so a style set
    // for this field counts.
    EXPECT_EQ(input->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, input), 0x2022);
    EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    m_pointer.tap(test::findByKey(&field, u"auth-reveal"_s));
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(test::findByKey(&field, u"auth-reveal"_s)->toolTip(), u"비밀번호 숨기기"_s);
}

TEST_F(AuthPages, ABusyPrimaryButtonTakesNoPresses)
{
    PrimaryButton button(u"로그인"_s);
    button.show();
    QSignalSpy pressed(&button, &PrimaryButton::clicked);
    button.setBusy(true);
    m_pointer.tap(&button);
    EXPECT_EQ(pressed.size(), 0);
    // The same tap goes through once the button is free, which shows that the busy state stopped
    // the first one and not a missed aim.
    button.setBusy(false);
    m_pointer.tap(&button);
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(AuthPages, SignUpShowsItsRulesAsTheFieldsAreTyped)
{
    test::Awaited<NoResult> page(pushPage(m_page, [this] { return new SignUpScreen(m_container); }));
    test::settleEvents();
    auto *submit = find<PrimaryButton>(u"auth-submit"_s);
    auto *email = find<AuthField>(u"auth-email"_s);

    // Three characters with the spaces, one without them, so counting the untrimmed text would
    // accept it. The next call appends a second letter.
    typeInto(find<AuthField>(u"auth-nickname"_s), u" 벨 "_s);
    EXPECT_TRUE(find<AuthField>(u"auth-nickname"_s)->okText().isEmpty()) << "one letter once trimmed";
    typeInto(find<AuthField>(u"auth-nickname"_s), u"토"_s);
    typeInto(email, u"someone@example"_s);
    EXPECT_TRUE(email->errorText().isEmpty()) << "not while the first address is typed";
    // typeInto() gives no focus, so the field has to get it here before it can lose it to the
    // password.
    email->input()->setFocus();
    find<AuthField>(u"auth-password"_s)->input()->setFocus();
    test::settleEvents();
    EXPECT_EQ(email->errorText(), u"이메일 주소를 다시 확인해 주세요"_s) << "once the field was left with text";
    typeInto(email, u".com"_s);
    EXPECT_TRUE(email->errorText().isEmpty());

    typeInto(find<AuthField>(u"auth-password"_s), u"abcdefgh"_s);
    typeInto(find<AuthField>(u"auth-password-confirm"_s), u"abcdefgh"_s);
    EXPECT_EQ(find<AuthField>(u"auth-password-confirm"_s)->okText(), u"일치해요"_s);
    // These are the three agreements the submit button needs. Marketing stays open, so the box for
    // all of them must stay unticked.
    for (const QString &agreement : {u"agree-terms"_s, u"agree-privacy"_s, u"agree-age"_s})
        tap(agreement);
    EXPECT_FALSE(find<CheckRow>(u"agree-all"_s)->isTicked()) << "marketing counts for 모두 동의해요";
    EXPECT_FALSE(submit->isEnabled()) << "no digit yet";
    // The password is now abcdefgh1 while the confirmation still reads abcdefgh, so the match
    // shown before must turn into an error without the second field being touched.
    typeInto(find<AuthField>(u"auth-password"_s), u"1"_s);
    EXPECT_EQ(find<AuthField>(u"auth-password-confirm"_s)->errorText(), u"비밀번호가 달라요"_s);
    typeInto(find<AuthField>(u"auth-password-confirm"_s), u"1"_s);
    EXPECT_TRUE(submit->isEnabled());

    // With three of four ticked, the first tap fills in the missing one; the second clears all
    // four, and the submit button goes off with them.
    tap(u"agree-all"_s);
    EXPECT_TRUE(find<CheckRow>(u"agree-marketing"_s)->isTicked()) << "all four set";
    tap(u"agree-all"_s);
    for (const QString &agreement : {u"agree-terms"_s, u"agree-privacy"_s, u"agree-age"_s, u"agree-marketing"_s})
        EXPECT_FALSE(find<CheckRow>(agreement)->isTicked()) << agreement.toStdString();
    EXPECT_FALSE(submit->isEnabled());

    tap(u"agree-all"_s);
    tap(u"auth-submit"_s);
    EXPECT_EQ(find<TextView>(u"auth-error"_s)->text(), u"서버 설정이 아직 없어요"_s) << "no account service here";
    EXPECT_TRUE(find<TextView>(u"auth-error"_s)->isVisible());
    EXPECT_FALSE(find(u"auth-error-signin"_s)->isVisible()) << "under the card, without the link";
}

TEST_F(AuthPages, TheBirthdayDialogOffersTheMonthsDaysAndAnswersThreeWays)
{
    struct Case {
        const char *name;
        std::optional<Birthday> initial;
        QString button;
        // Two layers: the outer one says whether the dialog gave an answer, the inner one whether
        // that answer holds a date. Clearing is an answer without a date, cancelling is no answer.
        std::optional<std::optional<Birthday>> expected; // none: no pick
    };
    const Birthday lastOfJanuary{.month = 1, .day = 31};
    // Without an initial date the dialog starts at 1 January, and confirming at once returns that.
    const Case cases[] = {
        {"confirmed", std::nullopt, u"birthday-confirm"_s, std::optional<Birthday>(Birthday{.month = 1, .day = 1})},
        {"cancelled", lastOfJanuary, u"birthday-cancel"_s, std::nullopt},
        {"cleared", lastOfJanuary, u"birthday-clear"_s, std::optional<Birthday>()},
    };
    for (const Case &c : cases) {
        test::Awaited<BirthdayPick> pick(showBirthdayPicker(m_page, c.initial));
        test::settleEvents();
        // With no date to clear, the button must not exist at all, not merely be hidden.
        EXPECT_EQ(m_window->findChildren<QWidget *>(u"birthday-clear"_s).size(), c.initial ? 1 : 0) << c.name;
        tap(c.button);
        ASSERT_TRUE(pick.hasEnded()) << c.name;
        ASSERT_EQ(pick.value().has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_EQ(pick.value()->birthday, *c.expected) << c.name;
        }
    }
}

TEST_F(AuthPages, ChangingTheMonthLowersADayItDoesNotHave)
{
    test::Awaited<BirthdayPick> pick(showBirthdayPicker(m_page, Birthday{.month = 1, .day = 31}));
    test::settleEvents();
    auto *month = find<QComboBox>(u"birthday-month"_s);
    auto *day = find<QComboBox>(u"birthday-day"_s);
    // Indexes count from 0, so 3 is April: the list shrinks to 30 days and the chosen 31 drops to
    // 30.
    month->setCurrentIndex(3);
    EXPECT_EQ(day->count(), 30);
    EXPECT_EQ(day->currentText(), u"30일"_s);
    // Index 1 is February, where the 30 left by April drops again, to 29.
    month->setCurrentIndex(1);
    EXPECT_EQ(day->count(), 29) << "February always has its 29th";
    EXPECT_EQ(day->currentText(), u"29일"_s);
    tap(u"birthday-confirm"_s);
    ASSERT_TRUE(pick.hasEnded());
    EXPECT_EQ(pick.value()->birthday, (Birthday{.month = 2, .day = 29}));
}

} // namespace
} // namespace velto
