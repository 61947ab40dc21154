/*
 * Shows one fixed, centred sentence on a bar filled with the theme's chip colour.
 */
#include "cannot_send_bar.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPadding = 14;
constexpr TextLook kLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
} // namespace

CannotSendBar::CannotSendBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"chat-cannot-send"_s);
    auto *text = new TextView(u"친구가 아니라서 메시지를 보낼 수 없어요"_s, kLook);
    text->setObjectName(u"chat-cannot-send-text"_s);
    // Wrapping lets the sentence take more lines in a narrow room.
    text->setWrapped(true);
    text->setAlignment(Qt::AlignCenter);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    box->addWidget(text);
}

void CannotSendBar::paintEvent(QPaintEvent *)
{
    // The text is a child widget, so Qt paints it after this fill and on top of it.
    QPainter painter(this);
    painter.fillRect(rect(), velto(this).chipFill);
}

} // namespace velto
