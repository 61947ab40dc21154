/*
 * Shows an error message on a rounded, half-transparent background and offers it as a piece for a
 * list. The message is fixed when the box is made, so another message is another box.
 */
#include "capture_error_box.h"

#include "capture_piece.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kMessage{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr double kRadius = 14;
} // namespace

CaptureErrorBox::CaptureErrorBox(const QString &message, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"capture-error"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    auto *text = new TextView(message, kMessage);
    text->setWrapped(true);
    column->addWidget(text);
}

void CaptureErrorBox::paintEvent(QPaintEvent *)
{
    const AppColorScheme &scheme = themeOf(this)->colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(scheme.error, 0.5));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

void appendCaptureErrorPiece(QList<KeyedItem> &pieces, const CaptureVm &vm)
{
    // Without an error the list is left as it was. Otherwise the message serves both as the
    // piece's value and, copied, as the builder's text, so the builder does not depend on the vm
    // still being there.
    if (vm.error)
        pieces.append(
            capturePiece(u"error"_s, *vm.error, [message = *vm.error] { return new CaptureErrorBox(message); }));
}

} // namespace velto
