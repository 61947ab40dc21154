/*
 * Takes a friend code through a line edit that covers the whole box, and paints the prefix and the
 * characters itself. Edits by the user reach take, which cleans the text, writes it back if needed
 * and emits changed; the line edit holds the one copy of the code. The bars are child widgets that
 * ask barColor as they paint, so a change of text or focus must update them along with the field.
 * paintEvent and placeBars work out the same positions separately and have to be changed together.
 */
#include "friend_code_field.h"

#include "models/friend_code.h"
#include "theme/theme_scope.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr int kInset = 16;
constexpr double kPrefixGap = 6;
constexpr double kSlotWidth = 26;
constexpr double kSlotGap = 6;
constexpr double kLine = 24;
constexpr double kBarHeight = 2;
constexpr double kPrefixSpacing = 0.6;

// The bar under one slot, in the colour the field gives it.
class CodeUnderline final : public QWidget
{
public:
    // The field is both the parent and the source of the colour, so the plain pointer is good for
    // as long as the bar lives.
    CodeUnderline(FriendCodeField *field, int index) : QWidget(field), m_field(field), m_index(index)
    {
        setObjectName(u"code-underline-"_s + QString::number(index));
        // The bars are made after the input and lie over it, so presses on them must pass through.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_field->barColor(m_index));
        painter.drawRoundedRect(QRectF(rect()), 1, 1);
    }

private:
    const FriendCodeField *m_field;
    int m_index;
};

// The input under the field, which takes the keys and draws nothing: the field draws the code. A
// transparent palette would not do, as the caret is drawn by inverting what lies under it, and it
// stands at the end of the input's own text, inside the prefix.
class KeysOnlyInput final : public QLineEdit
{
public:
    explicit KeysOnlyInput(QWidget *parent) : QLineEdit(parent) {}

protected:
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

FriendCodeField::FriendCodeField(QWidget *parent) : QWidget(parent), m_input(new KeysOnlyInput(this))
{
    m_input->setObjectName(u"friend-code-input"_s);
    m_input->setFrame(false);
    m_input->setAccessibleName(u"친구 코드"_s);
    m_input->setInputMethodHints(Qt::ImhUppercaseOnly | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    // Focus events go to the input and not to the field, so the field watches for them in
    // eventFilter.
    m_input->installEventFilter(this);
    // m_bars has four places, so kFriendCodeLength must be four as well: more would write past the
    // array, and fewer would leave null entries that the update loops call.
    for (int index = 0; index < kFriendCodeLength; ++index)
        m_bars[static_cast<std::size_t>(index)] = new CodeUnderline(this, index);
    // textEdited is emitted for the user's edits but not for setText, so take can write the
    // cleaned text back without being called again.
    connect(m_input, &QLineEdit::textEdited, this, &FriendCodeField::take);
    // A caret moved by a key or a click is sent back to the end, so typing appends and Backspace
    // takes the last character. Setting the position it already has emits nothing, which ends the
    // loop.
    connect(m_input, &QLineEdit::cursorPositionChanged, this,
            [this] { m_input->setCursorPosition(static_cast<int>(m_input->text().size())); });
    connect(m_input, &QLineEdit::returnPressed, this, &FriendCodeField::submitted);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString FriendCodeField::text() const
{
    return m_input->text();
}

void FriendCodeField::clear()
{
    // QLineEdit::clear emits no textEdited, so take does not run and the repaint and the signal
    // follow here. changed is emitted even if the field was empty already.
    m_input->clear();
    update();
    for (QWidget *bar : m_bars)
        bar->update();
    Q_EMIT changed(QString());
}

void FriendCodeField::take(const QString &typed)
{
    const QString cleaned = cleanFriendCodeInput(typed);
    // setText also drops the undo history, so text that is clean already is left alone.
    if (cleaned != typed)
        m_input->setText(cleaned);
    m_input->setCursorPosition(static_cast<int>(cleaned.size()));
    update();
    for (QWidget *bar : m_bars)
        bar->update();
    Q_EMIT changed(cleaned);
}

QColor FriendCodeField::barColor(int index) const
{
    const AppTheme &theme = *themeOf(this);
    const qsizetype filled = m_input->text().size();
    // With two characters typed, bars 0 and 1 have the full colour, bar 2 the 0.45 tint while the
    // input has focus, and bar 3 the faint one. Once all four are filled no bar is the next.
    if (index < filled)
        return theme.velto.secondaryAccent;
    if (index == filled && m_input->hasFocus())
        return withOpacity(theme.velto.secondaryAccent, 0.45);
    return withOpacity(theme.colorScheme.onSurface, 0.2);
}

QFont FriendCodeField::slotFont() const
{
    // Holding the shared pointer keeps the theme alive until the font is made from it.
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.titleLarge;
    style.weight = QFont::ExtraBold;
    return theme->font(style);
}

QFont FriendCodeField::prefixFont() const
{
    QFont font = themeOf(this)->font(themeOf(this)->textTheme.titleLarge);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kPrefixSpacing);
    return font;
}

double FriendCodeField::contentWidth() const
{
    const double prefix = QFontMetricsF(prefixFont()).horizontalAdvance(friendCodePrefix());
    // For four slots this is the prefix + 6 + 4 * 26 + 3 * 6, that is the prefix + 128, before any
    // scaling.
    return prefix + kPrefixGap + kFriendCodeLength * kSlotWidth + (kFriendCodeLength - 1) * kSlotGap;
}

double FriendCodeField::scale() const
{
    // Content 200 wide in a box of 192 is drawn at (192 - 32) / 200 = 0.8. A wider box leaves the
    // scale at 1, so the code is never enlarged.
    return qMin(1.0, (width() - 2 * kInset) / contentWidth());
}

QSize FriendCodeField::sizeHint() const
{
    return {qCeil(contentWidth()) + 2 * kInset, boxHeight};
}

QSize FriendCodeField::minimumSizeHint() const
{
    // The insets alone are the minimum, as the content shrinks with the box instead of holding it
    // open.
    return {2 * kInset, boxHeight};
}

void FriendCodeField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_input->setGeometry(rect());
    placeBars();
}

void FriendCodeField::placeBars()
{
    const double k = scale();
    const double prefix = QFontMetricsF(prefixFont()).horizontalAdvance(friendCodePrefix());
    // At scale 1 in the 52-pixel box this is (52 - 26) / 2 = 13: the characters stand from 13 to
    // 37 and the bars from 37 to 39.
    const double lineTop = (height() - (kLine + kBarHeight) * k) / 2;
    for (int index = 0; index < kFriendCodeLength; ++index) {
        const double left = kInset + (prefix + kPrefixGap + index * (kSlotWidth + kSlotGap)) * k;
        // Below a scale of 0.5 the bar would be thinner than a pixel, so its height stops at one.
        m_bars[static_cast<std::size_t>(index)]->setGeometry(
            QRectF(left, lineTop + kLine * k, kSlotWidth * k, qMax(1.0, kBarHeight * k)).toRect());
    }
}

bool FriendCodeField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
        for (QWidget *bar : m_bars)
            bar->update();
    }
    // The event is passed on, not consumed, so the input still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

void FriendCodeField::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled())
        m_input->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void FriendCodeField::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = m_input->hasFocus();
    const double line = focused ? 1.8 : 1.0;
    painter.setPen(QPen(focused ? theme.velto.secondaryAccent : withOpacity(theme.colorScheme.onSurface, 0.1), line));
    painter.setBrush(theme.scaffoldBackground);
    // The border is drawn half its width inside the box: at 1.8 that is 0.9, and the widget's edge
    // does not cut it.
    const double half = line / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);

    const double k = scale();
    painter.translate(kInset, (height() - (kLine + kBarHeight) * k) / 2);
    // From here on positions are in unscaled units from the prefix's left end. Slot 1 starts at
    // the prefix + 6 + 32, which placeBars multiplies by the scale itself.
    painter.scale(k, k);
    painter.setFont(prefixFont());
    painter.setPen(theme.velto.inkMuted);
    const double prefix = QFontMetricsF(prefixFont()).horizontalAdvance(friendCodePrefix());
    painter.drawText(QRectF(0, 0, prefix + 1, kLine), Qt::AlignLeft | Qt::AlignVCenter, friendCodePrefix());
    painter.setFont(slotFont());
    painter.setPen(theme.colorScheme.onSurface);
    const QString code = m_input->text();
    for (int index = 0; index < code.size(); ++index) {
        const double left = prefix + kPrefixGap + index * (kSlotWidth + kSlotGap);
        painter.drawText(QRectF(left, 0, kSlotWidth, kLine), Qt::AlignCenter, code.at(index));
    }
}

} // namespace velto
