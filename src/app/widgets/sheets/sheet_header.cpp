/*
 * Places a title and two buttons in one row by hand, without a layout. The constructor builds them
 * as children, and place() works out their rectangles from the row's current size and the buttons'
 * size hints, on each resize and after a new confirm label. Clicks on the buttons leave as the
 * row's own signals, so a listener needs only the row.
 */
#include "sheet_header.h"

#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/route_keys.h"
#include "widgets/text_view.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr QSize kConfirmMinimum{64, 40};
} // namespace

SheetHeader::SheetHeader(const QString &title, const QString &confirmLabel, const QString &confirmKey, QWidget *parent)
    : QWidget(parent), m_title(new TextView(title, textLooks::sheetTitle, this)),
      m_cancel(new TextButton(u"취소"_s, &VeltoColors::inkSoft, this)),
      m_confirm(new StadiumButton(confirmLabel, {}, this))
{
    m_title->setElided(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_confirm->setMinimumSize(kConfirmMinimum);
    setEnterButton(m_confirm);
    if (!confirmKey.isEmpty())
        m_confirm->setObjectName(confirmKey);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_cancel, &QAbstractButton::clicked, this, &SheetHeader::cancelled);
    connect(m_confirm, &QAbstractButton::clicked, this, &SheetHeader::confirmed);
}

void SheetHeader::setConfirmEnabled(bool enabled)
{
    m_confirm->setEnabled(enabled);
}

QSize SheetHeader::sizeHint() const
{
    // The margin counts on both sides, so a title 100 px wide asks for 2 * 92 + 100 = 284 px.
    return {2 * titleMargin + m_title->sizeHint().width(), rowHeight};
}

void SheetHeader::setConfirmLabel(const QString &label)
{
    m_confirm->setText(label);
    // No layout watches the button, so its new size hint takes effect only by placing it again.
    place();
}

void SheetHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void SheetHeader::place()
{
    const int middle = height() / 2;
    // The same margin on both sides centres the title in the row, whatever the widths of the two
    // buttons.
    m_title->setGeometry(rect().adjusted(titleMargin, 0, -titleMargin, 0));
    const QSize cancel = m_cancel->sizeHint();
    // A button 40 px high in the 56 px row starts at 28 - 20 = 8.
    m_cancel->setGeometry(0, middle - cancel.height() / 2, cancel.width(), cancel.height());
    const QSize confirm = m_confirm->sizeHint();
    m_confirm->setGeometry(width() - confirm.width(), middle - confirm.height() / 2, confirm.width(), confirm.height());
}

} // namespace velto
