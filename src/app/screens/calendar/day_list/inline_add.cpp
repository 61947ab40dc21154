/*
 * Lays out a title field with a submit and a close button and reports the outcome only through
 * signals; adding the entry and removing the row are left to the listener. Return and the submit
 * button share submit(). The border follows the focus of the field, not of the row, so
 * eventFilter() watches the field and requests a repaint, in which paintEvent() reads the focus.
 */
#include "inline_add.h"

#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/paint/color_math.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;

} // namespace

InlineAdd::InlineAdd(const QString &groupKey, const QColor &color, QWidget *parent)
    : QWidget(parent), m_color(color), m_field(new QLineEdit)
{
    setObjectName(u"inline-add-"_s + groupKey);
    m_field->setObjectName(u"inline-add-field"_s);
    m_field->setPlaceholderText(u"제목"_s);
    m_field->setAccessibleName(u"제목"_s);
    makeBareLineEdit(m_field);
    m_field->installEventFilter(this);
    auto *add = new IconButton(Icon::checkCircleFilled, u"등록"_s, {.size = 36, .iconSize = 22, .inkColor = color});
    add->setObjectName(u"inline-add-submit"_s);
    auto *close = new IconButton(Icon::close, u"닫기"_s, {.size = 36, .iconSize = 20});
    close->setObjectName(u"inline-add-close"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 4, 4);
    row->setSpacing(2);
    row->addWidget(m_field, 1);
    row->addWidget(add);
    row->addWidget(close);
    connect(m_field, &QLineEdit::returnPressed, this, &InlineAdd::submit);
    connect(add, &QAbstractButton::clicked, this, &InlineAdd::submit);
    connect(close, &QAbstractButton::clicked, this, &InlineAdd::closed);
    // Focused once it is shown.
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

void InlineAdd::submit()
{
    // A title of spaces trims to nothing and counts as empty. The focus then goes back to the
    // field, as a click on the button may have taken it.
    const QString title = m_field->text().trimmed();
    if (title.isEmpty()) {
        m_field->setFocus(Qt::OtherFocusReason);
        return;
    }
    Q_EMIT submitted(title);
}

bool InlineAdd::eventFilter(QObject *watched, QEvent *event)
{
    // update() only schedules the paint, so the focus is read after this event has been handled.
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // False passes the event on to the field; true would swallow it.
    return false;
}

void InlineAdd::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool focused = m_field->hasFocus();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = focused ? 2 : 1;
    painter.setPen(QPen(focused ? m_color : withOpacity(m_color, 0.5), width));
    painter.setBrush(alphaBlend(withOpacity(m_color, 0.08), theme->cardColor));
    // The pen is centred on the outline, so the rectangle shrinks by 1 px for the 2 px line and by
    // 0.5 px for the 1 px line to keep it within the widget.
    const double half = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);
}

} // namespace velto
