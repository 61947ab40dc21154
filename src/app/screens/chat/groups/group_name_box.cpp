/*
 * Edits a new group room's name beside a preview built from the picked friends. Two inputs drive
 * it: setPicked(), called by the owner, changes the preview and the hint, and typing changes the
 * field. Both end in follow(), which rewrites the label and the count, and typing then emits
 * edited(). The border is painted by hand from an animated colour, whose target the event filter
 * moves as the field gains or loses focus.
 */
#include "group_name_box.h"

#include "models/message_text.h"
#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/people/group_avatar.h"
#include "widgets/text/length_limit.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPreview = 44;
constexpr int kEmptyDisc = 36;
constexpr double kRadius = 16;
constexpr double kFocusedBorder = 1.6;
constexpr double kBorder = 1;
constexpr double kFaintBorder = 0.07;
constexpr int kFieldSize = 18;
constexpr std::chrono::milliseconds kBorderGlide{120};

constexpr TextLook kLabelLook{&AppTextTheme::labelMedium, &VeltoColors::inkMuted};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The preview while nobody is picked: a question mark on a neutral disc.
class NoAvatar final : public QWidget
{
public:
    NoAvatar()
    {
        setObjectName(u"group-icon-empty"_s);
        setFixedSize(kPreview, kPreview);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        // Centred in the 44 px square: the centre lies at 22, so the 36 px disc starts at 22 - 18
        // = 4 and leaves 4 px on each side.
        const QRectF disc(QRectF(rect()).center() - QPointF(kEmptyDisc / 2.0, kEmptyDisc / 2.0),
                          QSizeF(kEmptyDisc, kEmptyDisc));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme->velto.chipFill);
        painter.drawEllipse(disc);
        AppTextStyle style = theme->textTheme.titleMedium;
        style.weight = QFont::Bold;
        painter.setFont(theme->font(style));
        painter.setPen(theme->velto.inkSoft);
        painter.drawText(disc, Qt::AlignCenter, u"?"_s);
    }
};

} // namespace

// m_field has to exist before m_border, whose starting colour comes from borderColor() and its
// hasFocus() check; the declaration order in the class ensures this.
GroupNameBox::GroupNameBox(QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit), m_avatar(new GroupAvatar({}, {}, kPreview)), m_noAvatar(new NoAvatar),
      m_label(new TextView({}, kLabelLook)), m_count(new TextView({}, kCountLook)),
      m_border(borderColor(), kBorderGlide, QEasingCurve::OutCubic, this)
{
    setObjectName(u"group-name-box"_s);
    m_field->setObjectName(u"group-name"_s);
    m_field->setAccessibleName(u"방 이름"_s);
    makeBareLineEdit(m_field);
    QFont font = m_field->font();
    font.setPixelSize(kFieldSize);
    m_field->setFont(font);
    new LengthLimit(m_field, nameLimit);
    m_field->installEventFilter(this);
    m_label->setObjectName(u"group-name-label"_s);
    m_label->setElided(true);
    m_count->setObjectName(u"group-name-count"_s);
    m_avatar->setObjectName(u"group-icon"_s);

    auto *preview = new QWidget;
    preview->setFixedSize(kPreview, kPreview);
    auto *stack = new QHBoxLayout(preview);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_avatar);
    stack->addWidget(m_noAvatar);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(2);
    middle->addWidget(m_label);
    middle->addWidget(m_field);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(preview);
    row->addLayout(middle, 1);
    row->addWidget(m_count, 0, Qt::AlignBottom);

    // textChanged also fires for text set from code. A listener may answer edited() with
    // setPicked(): that changes the hint and not the text, so it does not loop.
    connect(m_field, &QLineEdit::textChanged, this, [this] {
        follow();
        Q_EMIT edited();
    });
    setPicked({}, {});
}

// `names` and `colors` are matched by index. With three names the avatar gets the first two, while
// the hint joins the three with commas. mid() accepts shorter lists, so one name or none works
// too.
void GroupNameBox::setPicked(const QStringList &names, const QList<QColor> &colors)
{
    m_avatar->setMembers(names.mid(0, 2), colors.mid(0, 2));
    m_avatar->setVisible(!names.isEmpty());
    m_noAvatar->setVisible(names.isEmpty());
    m_field->setPlaceholderText(names.isEmpty() ? u"방 이름"_s : names.join(u", "_s));
    follow();
}

void GroupNameBox::follow()
{
    const QString text = m_field->text();
    m_label->setText(isBlankText(text) ? u"방 이름 · 비우면 친구 이름으로"_s : u"방 이름"_s);
    m_count->setText(u"%1/%2"_s.arg(perceivedLength(text)).arg(nameLimit));
}

QColor GroupNameBox::borderColor() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    if (m_field->hasFocus())
        return theme->velto.accent;
    QColor faint = theme->colorScheme.onSurface;
    faint.setAlphaF(kFaintBorder);
    return faint;
}

bool GroupNameBox::eventFilter(QObject *watched, QEvent *event)
{
    // Qt moves the focus before it sends these events, so hasFocus() inside borderColor() already
    // gives the new state. The event is not consumed here, and the field still handles it.
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_border.setTarget(borderColor());
    return QWidget::eventFilter(watched, event);
}

void GroupNameBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // New colours for an unchanged focus state: the border jumps to them instead of gliding.
    if (event->type() == QEvent::PaletteChange)
        m_border.jumpTo(borderColor());
}

void GroupNameBox::paintEvent(QPaintEvent *)
{
    const double width = m_field->hasFocus() ? kFocusedBorder : kBorder;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border.value(), width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half its width is taken off each side: at 1.6 the rectangle
    // moves in by 0.8 and the stroke stays inside the widget.
    const double half = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);
}

} // namespace velto
