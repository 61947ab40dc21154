#include "alert_dialog.h"

#include "answer_bar.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/route_keys.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 24;
constexpr int kTitleGap = 16;
constexpr int kButtonGap = 8;
constexpr int kFilledHeight = 40;

// The title and the text of a dialog.
constexpr TextLook kTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurfaceVariant};

} // namespace

AlertDialog::AlertDialog(const QString &title, const QString &text, const std::vector<Button> &buttons, QWidget *parent)
    : DialogSurface(parent), m_title(new TextView(title, kTitleLook)), m_text(new TextView(text, kTextLook))
{
    m_title->setWrapped(true);
    m_text->setWrapped(true);
    setAccessibleName(title);
    setAccessibleDescription(text);

    auto *answers = new AnswerBar(kButtonGap);
    for (const Button &button : buttons) {
        QAbstractButton *shown = nullptr;
        if (button.filled) {
            auto *filled = new StadiumButton(button.label, {});
            filled->setMinimumHeight(kFilledHeight);
            shown = filled;
        } else {
            shown = new TextButton(button.label, button.ink.value_or(ThemeColor(&AppColorScheme::primary)));
        }
        if (!button.key.isEmpty())
            shown->setObjectName(button.key);
        const int index = static_cast<int>(m_buttons.size());
        connect(shown, &QAbstractButton::clicked, this, [this, index] { Q_EMIT chosen(index); });
        answers->add(shown);
        m_buttons.push_back(shown);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addSpacing(kTitleGap);
    // A text too long for the window scrolls between the title and the answers, and the keys that
    // scroll it reach it from the opening on; Escape and Enter pass on to the dialog.
    auto *reading = new ScrollPane(ScrollPane::Height::content);
    reading->setObjectName(u"dialog-text"_s);
    reading->column()->addWidget(m_text);
    setOpeningFocus(reading);
    column->addWidget(reading, 1);
    column->addSpacing(kPadding);
    column->addWidget(answers);
}

} // namespace velto
