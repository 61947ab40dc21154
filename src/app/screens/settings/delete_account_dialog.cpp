/*
 * Builds the dialog that asks for a typed word before the account is deleted, and hands the answer
 * back through a RouteResult. The text in the field decides whether the confirm button is enabled;
 * that button closes with true and the cancel button with false. askDeleteAccount shows the dialog
 * and returns the answer as a task. Nothing is deleted here: acting on the answer is up to the
 * caller.
 */
#include "delete_account_dialog.h"

#include "widgets/bare_line_edit.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/answer_bar.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/field_underline.h"
#include "widgets/frame/route_keys.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 24;
constexpr TextLook kTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurfaceVariant};

const QString kTitle = u"정말 탈퇴할까요?"_s;

} // namespace

DeleteAccountDialog::DeleteAccountDialog(RouteResult<bool> result, QWidget *parent)
    : DialogSurface(parent), m_result(std::move(result)), m_field(new QLineEdit),
      m_confirm(new TextButton(u"탈퇴하기"_s, &AppColorScheme::error))
{
    setObjectName(u"delete-account-dialog"_s);
    setAccessibleName(kTitle);
    auto *title = new TextView(kTitle, kTitleLook);
    title->setWrapped(true);

    // The texts and the field share one scrolling part, which gets the stretch in the column
    // below, so the title and the answers stay in place when the window is low.
    auto *texts = new ScrollPane(ScrollPane::Height::content);
    texts->column()->setSpacing(10);
    for (const QString &text :
         {u"탈퇴하면 바로 로그아웃되고 친구 목록에서 사라져요. 3일 동안은 서버에 보관하고, 그 안에 다시 로그인하면 "
          u"탈퇴를 취소할 수 있어요."_s,
          u"3일이 지나면 내 일정, 메모, 사진, 친구 관계, 대화 내용이 모두 지워지고 되돌릴 수 없어요. 내가 보낸 "
          u"메시지도 "
          u"친구 대화방에서 사라져요."_s,
          u"이 기기에만 저장된 일정은 지워지지 않아요."_s, u"계속하려면 아래에 \"탈퇴\"라고 써 주세요."_s}) {
        auto *line = new TextView(text, kTextLook);
        line->setWrapped(true);
        texts->column()->addWidget(line);
    }
    m_field->setObjectName(u"delete-account-input"_s);
    m_field->setAccessibleName(u"확인 문구"_s);
    m_field->setPlaceholderText(confirmWord);
    makeBareLineEdit(m_field);
    texts->column()->addSpacing(6);
    texts->column()->addWidget(m_field);
    texts->column()->addWidget(new FieldUnderline(m_field));
    setOpeningFocus(m_field);

    auto *cancel = new TextButton(u"취소"_s, &AppColorScheme::primary);
    cancel->setObjectName(u"delete-account-cancel"_s);
    connect(cancel, &QAbstractButton::clicked, this, [this] { m_result.close(false); });
    m_confirm->setObjectName(u"delete-account-confirm"_s);
    // Set by hand, because textChanged is not emitted for the field's initial empty text.
    m_confirm->setEnabled(false);
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { m_result.close(true); });
    // Checked on every change, so editing the word again disables the button. Spaces around it are
    // forgiven: " 탈퇴 " passes, "탈퇴하기" does not.
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_confirm->setEnabled(text.trimmed() == confirmWord); });
    auto *answers = new AnswerBar(8);
    answers->add(cancel);
    answers->add(m_confirm);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(16);
    column->addWidget(texts, 1);
    column->addSpacing(kPadding - 8);
    column->addWidget(answers);
}

// The optional must be tested for a held true. Testing it only for having a value would take the
// cancel button's false for consent.
QCoro::Task<std::optional<bool>> askDeleteAccount(const QWidget *context)
{
    return showCenteredDialog<bool>(
        context, [](RouteResult<bool> result) { return new DeleteAccountDialog(std::move(result)); });
}

} // namespace velto
