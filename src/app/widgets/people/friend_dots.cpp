/*
 * Shows a list of colours as a row of small dots, followed by a plus sign when the list is longer
 * than the row may show. The dots and the plus are child widgets in a horizontal layout; a changed
 * list goes through rebuild, which drops them all and creates them anew, while an equal list
 * leaves them untouched.
 */
#include "friend_dots.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDot = 5;
constexpr int kGap = 2;
constexpr double kPlusSize = 8;

class Dot final : public QWidget
{
public:
    Dot(const QColor &color, QWidget *parent) : QWidget(parent), m_color(color) { setFixedSize(kDot, kDot); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
    }

private:
    QColor m_color;
};

// Its width depends on the font, so it is measured rather than constant, through the same plusFont
// that paints it.
class Plus final : public QWidget
{
public:
    explicit Plus(QWidget *parent) : QWidget(parent) { setFixedSize(sizeHint()); }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetrics metrics(plusFont());
        return {metrics.horizontalAdvance(u'+'), qCeil(kPlusSize)};
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        // The size was fixed in the constructor and would not follow plusFont by itself, so it is
        // measured and fixed again here.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
            setFixedSize(sizeHint());
    }

    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        painter.setFont(plusFont());
        painter.setPen(withOpacity(theme->colorScheme.onSurface, 0.55));
        painter.drawText(rect(), Qt::AlignCenter, u"+"_s);
    }

private:
    [[nodiscard]] QFont plusFont() const
    {
        return veltoText(this, {}, kPlusSize, {.fontWeight = QFont::Bold, .height = 1.0})
            .toFont(themeOf(this)->textScale);
    }
};

} // namespace

FriendDots::FriendDots(const QList<QColor> &colors, QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(kGap);
    // Ties the widget's size to what the row needs, so it grows and shrinks with the dots without
    // a resize by the owner.
    m_row->setSizeConstraint(QLayout::SetFixedSize);
    m_colors = colors;
    rebuild();
}

void FriendDots::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    rebuild();
}

void FriendDots::rebuild()
{
    // takeAt hands the item over but leaves its widget a child of this one, so both are deleted,
    // the widget first because it is reached through the item.
    while (QLayoutItem *item = m_row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int index = 0; index < qMin<qsizetype>(shown, m_colors.size()); ++index) {
        auto *dot = new Dot(m_colors[index], this);
        dot->setObjectName(u"friend-dot-"_s + QString::number(index));
        m_row->addWidget(dot, 0, Qt::AlignVCenter);
    }
    // Three colours give three dots and no plus; four or more give three dots and the plus.
    if (m_colors.size() > shown) {
        auto *plus = new Plus(this);
        plus->setObjectName(u"friend-dot-plus"_s);
        m_row->addWidget(plus, 0, Qt::AlignVCenter);
    }
}

} // namespace velto
