/*
 * Builds the rename dialog and hands its answer back through a route result. Edits to the field
 * update the count, and the two buttons end the dialog: one dismisses it without a value, the
 * other closes it with the trimmed text. askGroupName() returns an optional string, so an empty
 * name and a cancel stay distinct.
 */
#include "rename_dialog.h"

#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/answer_bar.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/field_underline.h"
#include "widgets/frame/route_keys.h"
#include "widgets/text/length_limit.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPadding = 24;
constexpr TextLook kTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
} // namespace

RenameDialog::RenameDialog(const QString &initial, RouteResult<QString> result, QWidget *parent)
    : DialogSurface(parent), m_result(std::move(result)), m_field(new QLineEdit), m_count(new TextView({}, kCountLook))
{
    setObjectName(u"group-rename-dialog"_s);
    setAccessibleName(u"방 이름 바꾸기"_s);
    auto *title = new TextView(u"방 이름 바꾸기"_s, kTitleLook);

    m_field->setObjectName(u"group-rename-field"_s);
    m_field->setAccessibleName(u"방 이름"_s);
    m_field->setPlaceholderText(u"비우면 친구 이름으로 자동"_s);
    makeBareLineEdit(m_field);
    // Attached before the initial text goes in, so the limit is already in place for that text.
    new LengthLimit(m_field, nameLimit);
    m_field->setText(initial);
    setOpeningFocus(m_field);
    m_count->setObjectName(u"group-rename-count"_s);
    m_count->setAlignment(Qt::AlignRight);
    // Counts with perceivedLength() rather than QString::size(), which counts UTF-16 units and
    // gives 2 for many a single emoji. A perceived length of 5 shows as 5/30.
    const auto count = [this] { m_count->setText(u"%1/%2"_s.arg(perceivedLength(m_field->text())).arg(nameLimit)); };
    connect(m_field, &QLineEdit::textChanged, this, count);
    // The initial text was set before the connection, so the first count has to be written by
    // hand.
    count();

    auto *cancel = new TextButton(u"취소"_s, &AppColorScheme::primary);
    cancel->setObjectName(u"group-rename-cancel"_s);
    connect(cancel, &QAbstractButton::clicked, this, [this] { m_result.dismiss(); });
    auto *rename = new TextButton(u"바꾸기"_s, &AppColorScheme::primary);
    rename->setObjectName(u"group-rename-ok"_s);
    // Trimmed only in the answer, not in the field; a text of nothing but spaces therefore answers
    // an empty string.
    connect(rename, &QAbstractButton::clicked, this, [this] { m_result.close(m_field->text().trimmed()); });
    auto *answers = new AnswerBar(8);
    answers->add(cancel);
    answers->add(rename);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(16);
    column->addWidget(m_field);
    column->addSpacing(2);
    column->addWidget(new FieldUnderline(m_field));
    column->addSpacing(4);
    column->addWidget(m_count);
    column->addSpacing(kPadding - 8);
    column->addWidget(answers);
}

QCoro::Task<std::optional<QString>> askGroupName(const QWidget *context, const QString &initial)
{
    // Holds its own copy of the initial name, so the builder does not depend on the caller's
    // string staying alive.
    return showCenteredDialog<QString>(
        context, [initial](RouteResult<QString> result) { return new RenameDialog(initial, std::move(result)); });
}

} // namespace velto
