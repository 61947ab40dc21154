/*
 * Joins a label, a QLineEdit and its messages into one field and paints the rounded box behind
 * them itself. Focus changes of the input, caught by eventFilter, and calls to setErrorText both
 * end in showFocus, which picks the label's look and sends m_border and m_borderWidth to new
 * targets; paintEvent then draws whatever values those have reached. Theme and font changes come
 * through changeEvent, which restyles the input as well. User edits and Enter leave as the edited
 * and submitted signals.
 */
#include "auth_field.h"

#include "password_bullet_style.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/enter_key.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 16;
constexpr int kMinimumBoxHeight = 64;
constexpr auto kChange = std::chrono::milliseconds(120);

constexpr TextLook kLabelIdle{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12, QFont::Normal};
constexpr TextLook kLabelFocused{&AppTextTheme::bodySmall, &VeltoColors::accent, 12, QFont::Bold};
constexpr TextLook kInput{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 16};
constexpr TextLook kOk{&AppTextTheme::bodySmall, &VeltoColors::positive, {}, QFont::DemiBold};
constexpr TextLook kError{&AppTextTheme::bodySmall, &VeltoColors::accent};

[[nodiscard]] Qt::InputMethodHints hintsFor(AuthInput input)
{
    switch (input) {
    case AuthInput::email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    case AuthInput::password:
    case AuthInput::newPassword:
        return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    case AuthInput::nickname:
        return Qt::ImhNoAutoUppercase;
    }
    // Each AuthInput returns above; a new one needs its own case, since reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

AuthField::AuthField(const QString &label, AuthInput input, QWidget *parent)
    : QWidget(parent), m_kind(input), m_box(new QWidget), m_label(new TextView(label, kLabelIdle)),
      m_input(new QLineEdit), m_ok(new QWidget), m_okText(new TextView(QString(), kOk)),
      m_error(new TextView(QString(), kError)), m_border(QColor(), kChange, QEasingCurve::OutCubic, this),
      m_borderWidth(1.0, kChange, QEasingCurve::OutCubic, this)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(6);
    page->addWidget(m_box);
    page->addWidget(m_error);
    m_error->setWrapped(true);
    m_error->setObjectName(u"auth-field-error"_s);
    m_error->hide();

    m_box->setMinimumHeight(kMinimumBoxHeight);
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(16, 9, 8, 9);
    row->setSpacing(6);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(m_label);
    column->addWidget(m_input);
    row->addLayout(column, 1);

    auto *ok = new QHBoxLayout(m_ok);
    ok->setContentsMargins(0, 0, 0, 0);
    ok->setSpacing(3);
    ok->addWidget(new IconView(Icon::check, 16, &VeltoColors::positive));
    ok->addWidget(m_okText);
    m_ok->setObjectName(u"auth-field-ok"_s);
    m_ok->hide();
    row->addWidget(m_ok);

    m_input->setFrame(false);
    m_input->setInputMethodHints(hintsFor(input));
    m_input->setAccessibleName(label);
    if (isObscure()) {
        // QWidget::setStyle doesn't take ownership, so the input is made the style's parent and
        // deletes it.
        auto *style = new PasswordBulletStyle;
        style->setParent(m_input);
        m_input->setStyle(style);
        m_input->setEchoMode(QLineEdit::Password);
        m_reveal = new IconButton(Icon::visibility, u"비밀번호 보기"_s,
                                  IconButton::Look{.size = 44, .iconSize = 22, .ink = &VeltoColors::inkMuted});
        m_reveal->setObjectName(u"auth-reveal"_s);
        row->addWidget(m_reveal);
        connect(m_reveal, &IconButton::clicked, this, [this] { setRevealed(!m_revealed); });
    }
    setFocusProxy(m_input);
    m_input->installEventFilter(this);
    // textEdited, unlike textChanged, stays silent when setText is called, so text set by code
    // doesn't come out as an edit.
    connect(m_input, &QLineEdit::textEdited, this, &AuthField::edited);
    connect(new EnterKey(m_input), &EnterKey::pressed, this, &AuthField::submitted);
    styleInput();
    showFocus();
    // The first targets are jumped to, so a new field appears with its border finished instead of
    // animating from an invalid colour.
    m_border.jumpTo(m_border.target());
    m_borderWidth.jumpTo(m_borderWidth.target());
}

bool AuthField::isObscure() const
{
    return m_kind == AuthInput::password || m_kind == AuthInput::newPassword;
}

QString AuthField::text() const
{
    return m_input->text();
}

void AuthField::setText(const QString &text)
{
    m_input->setText(text);
}

void AuthField::setMaxLength(int length)
{
    m_input->setMaxLength(length);
}

void AuthField::setErrorText(const QString &error)
{
    // The text has to be set before showFocus, which reads it to choose the border.
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    showFocus();
}

// Leaves the error and the border alone: a caller that wants just one message must clear the
// other.
void AuthField::setOkText(const QString &ok)
{
    m_okText->setText(ok);
    m_ok->setVisible(!ok.isEmpty());
}

QString AuthField::errorText() const
{
    return m_error->text();
}

QString AuthField::okText() const
{
    return m_okText->text();
}

// Needs m_reveal, which exists just for the password kinds. The echo mode changes how the text is
// drawn, not the text.
void AuthField::setRevealed(bool revealed)
{
    m_revealed = revealed;
    m_input->setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    m_reveal->setIcon(revealed ? Icon::visibilityOff : Icon::visibility);
    m_reveal->setTip(revealed ? u"비밀번호 숨기기"_s : u"비밀번호 보기"_s);
}

// Starts from the input's current palette and replaces four roles; the transparent Base lets the
// box painted by paintEvent show through.
void AuthField::styleInput()
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPalette palette = m_input->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, theme->colorScheme.onSurface);
    palette.setColor(QPalette::Highlight, withOpacity(theme->velto.secondaryAccent, 0.35));
    palette.setColor(QPalette::HighlightedText, theme->colorScheme.onSurface);
    m_input->setPalette(palette);
    m_input->setFont(theme->font(kInput.styleIn(*theme)));
}

// Works from the present error and focus alone, so it can be called again at any time. A focused
// field with an error has the focused label and the accent border at 1.8; clearing the error moves
// the border to secondaryAccent at the same width.
void AuthField::showFocus()
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool focused = m_input->hasFocus();
    m_label->setLook(focused ? kLabelFocused : kLabelIdle);
    // An error outranks the focus.
    if (!m_error->text().isEmpty()) {
        m_border.setTarget(theme->velto.accent);
        m_borderWidth.setTarget(1.8);
    } else if (focused) {
        m_border.setTarget(theme->velto.secondaryAccent);
        m_borderWidth.setTarget(1.8);
    } else {
        m_border.setTarget(withOpacity(theme->colorScheme.onSurface, 0.08));
        m_borderWidth.setTarget(1.0);
    }
    update();
}

bool AuthField::eventFilter(QObject *watched, QEvent *event)
{
    // Qt moves the focus before it sends these events, so hasFocus in showFocus already gives the
    // new state.
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showFocus();
    return QWidget::eventFilter(watched, event);
}

void AuthField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // styleInput changes the input's palette and font, not this widget's, so it doesn't bring the
    // call back here.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        styleInput();
        showFocus();
        // A new theme's colour applies at once; the width doesn't depend on the theme and needs no
        // jump.
        m_border.jumpTo(m_border.target());
    }
}

void AuthField::mousePressEvent(QMouseEvent *event)
{
    // Presses on the box's padding arrive here; those on the error text lie outside the box and
    // don't move the focus.
    if (m_box->geometry().contains(event->position().toPoint()) && isEnabled())
        m_input->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void AuthField::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double border = m_borderWidth.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the pen is taken off each side, so the border stays inside m_box while its width
    // changes: 0.5 for 1.0, 0.9 for 1.8.
    const QRectF box = QRectF(m_box->geometry()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, theme->colorScheme.surface);
    painter.setPen(QPen(m_border.value(), border));
    painter.drawPath(shape);
}

} // namespace velto
