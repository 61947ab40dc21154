/*
 * Paints a flat button in layers: the rounded fill, the press states within the same shape, then
 * the centred label. Colours are kept as theme references and resolved at each paint, so the
 * button follows the theme without storing a colour.
 */
#include "dialog_button.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr double kLabelSize = 15.5;
constexpr double kDisabledOpacity = 0.4;

} // namespace

DialogButton::DialogButton(const QString &label, ThemeColor fill, std::optional<ThemeColor> ink, QWidget *parent)
    : Pressable(parent), m_fill(fill), m_ink(ink)
{
    setText(label);
    setMinimumHeight(buttonHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DialogButton::sizeHint() const
{
    return {120, buttonHeight};
}

void DialogButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor fill = m_fill.resolve(*theme);
    // The fallback is worked out from the resolved fill, so it can differ between themes.
    const QColor ink = m_ink ? m_ink->resolve(*theme) : friendInk(fill);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before any drawing, so that fill, states and label fade together.
    painter.setOpacity(isEnabled() ? 1.0 : kDisabledOpacity);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, fill);
    // Comes after the fill, which would cover it, and before the label, which stays on top.
    paintStates(painter, shape, ink);
    painter.setFont(veltoText(this, ink, kLabelSize, {.fontWeight = QFont::ExtraBold}).toFont(theme->textScale));
    painter.setPen(ink);
    painter.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

} // namespace velto
