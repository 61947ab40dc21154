/*
 * Wraps a bare line edit and an icon in a painted, rounded panel. The line edit holds the text and
 * the focus; this widget draws the background, hands focus on to the edit and repeats its
 * textChanged signal as its own.
 */
#include "search_field.h"

#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/icons/icon_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace velto {

namespace {
constexpr double kRadius = 12;
constexpr int kIcon = 20;
} // namespace

SearchField::SearchField(const QString &hint, const QString &key, QWidget *parent)
    : QWidget(parent), m_input(new QLineEdit)
{
    setFixedHeight(fieldHeight);
    setCursor(Qt::IBeamCursor);
    m_input->setObjectName(key);
    m_input->setPlaceholderText(hint);
    // The placeholder disappears once something is typed; the accessible name keeps the field's
    // purpose known to assistive tools.
    m_input->setAccessibleName(hint);
    makeBareLineEdit(m_input);
    // Focus given to the outer widget lands in the input, so callers can call setFocus() on
    // either.
    setFocusProxy(m_input);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(new IconView(Icon::search, kIcon, &VeltoColors::inkMuted));
    // The input was made without a parent; adding it to this widget's layout gives it one. The
    // stretch of 1 hands it the width the icon leaves.
    row->addWidget(m_input, 1);
    connect(m_input, &QLineEdit::textChanged, this, &SearchField::textChanged);
}

QString SearchField::text() const
{
    return m_input->text();
}

void SearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).panelFill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

void SearchField::mousePressEvent(QMouseEvent *event)
{
    m_input->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

} // namespace velto
