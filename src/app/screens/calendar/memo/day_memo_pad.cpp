/*
 * Edits the memo of a single day on a floating card and hands the text to a saver. The field
 * starts read-only; the first notes value creates the saver and fills the field through learn.
 * From then on an edit passes through keepWithinLimit and changed, which updates the counter and
 * starts the save timer. The timer, the close button, the route's close guard and the destructor
 * all end in saveNow, which does nothing while there is no saver. showDayMemoPad puts the pad into
 * a MemoPadRoute and waits for it to close.
 */
#include "day_memo_pad.h"

#include "memo_pad_route.h"
#include "models/korean_format.h"
#include "providers/data/data_providers.h"
#include "providers/data/day_note_saver.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route.h"
#include "widgets/frame/route_keys.h"
#include "widgets/frame/state_scope.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/paint/soft_shadow.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/text_view.h"
#include "widgets/wanted_height.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 20;
constexpr double kRadius = 24;
constexpr double kFieldRadius = 16;
constexpr int kTileSize = 26;
constexpr int kCloseSize = 40;
constexpr int kCloseIcon = 20;
constexpr int kFieldGap = 14;
constexpr int kCountGap = 8;
constexpr int kMinLines = 6;
constexpr int kMaxLines = 10;
constexpr double kLineHeight = 1.5;
constexpr int kLimit = 500;

constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 20, QFont::Bold};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};

// The round close button on the chip fill.
class CloseButton final : public IconButton
{
public:
    CloseButton() : IconButton(Icon::close, u"닫기"_s)
    {
        setObjectName(u"memo-close"_s);
        setFixedSize(kCloseSize, kCloseSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const VeltoColors colors = velto(this);
        QPainterPath shape;
        shape.addEllipse(QRectF(rect()));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, colors.chipFill);
        paintStates(painter, shape, colors.inkSoft);
        QRectF box(0, 0, kCloseIcon, kCloseIcon);
        box.moveCenter(QRectF(rect()).center());
        paintIcon(painter, Icon::close, box, colors.inkSoft);
    }
};

// The field's box in the page colour with rounded corners.
class FieldBox final : public QWidget
{
public:
    explicit FieldBox(QPlainTextEdit *field)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->addWidget(field);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeOf(this)->scaffoldBackground);
        painter.drawRoundedRect(QRectF(rect()), kFieldRadius, kFieldRadius);
    }
};

// A day without a note gives an empty string, so the pad treats it like an empty memo. The first
// note of the day wins.
[[nodiscard]] QString storedMemo(const QList<DayNote> &notes, const QDate &day)
{
    for (const DayNote &note : notes) {
        if (note.day == day)
            return note.text;
    }
    return {};
}

} // namespace

// The scheduler and the container are kept by reference, so both must outlive the pad.
DayMemoPad::DayMemoPad(QDate day, state::Container &container, RouteResult<NoResult> route, QWidget *parent)
    : QWidget(parent), m_day(day), m_scheduler(container.scheduler()), m_route(route), m_field(new QPlainTextEdit),
      m_count(new TextView({}, kCountLook)), m_messages(MessageBar::of(parent))
{
    setObjectName(u"memo-pad"_s);
    const std::shared_ptr<const AppTheme> theme = themeOf(this);

    auto *title = new TextView(koreanDate(m_day, u"M월 d일 EEEE"), kTitleLook);
    title->setObjectName(u"memo-title"_s);
    title->setElided(true);
    auto *closeButton = new CloseButton;
    connect(closeButton, &QAbstractButton::clicked, this, &DayMemoPad::close);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(new MemoTile(kTileSize));
    header->addSpacing(8);
    header->addWidget(title, 1);
    header->addWidget(closeButton);

    m_field->setObjectName(u"memo-field"_s);
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setPlaceholderText(u"간단한 메모를 남겨 보세요"_s);
    // Stays so until learn runs. While the notes are loading or have failed there is nothing to
    // compare an edit with.
    m_field->setReadOnly(true);
    m_field->setTabChangesFocus(true);
    setOpeningFocus(m_field);
    // The viewport fill and the style sheet below both have to give way, or the field would cover
    // the rounded fill that FieldBox paints behind it.
    m_field->viewport()->setAutoFillBackground(false);
    new OverlayScrollBar(m_field);
    m_field->setFont(theme->font(theme->textTheme.bodyLarge));
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::PlaceholderText, theme->velto.inkMuted);
    palette.setColor(QPalette::Text, theme->colorScheme.onSurface);
    m_field->setPalette(palette);
    m_field->setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    // The factor sizes the box, not the text's line spacing. A font 16 pixels high gives 24 a
    // line, so the field may be 144 to 240 pixels high.
    const int line = qRound(QFontMetricsF(m_field->font()).height() * kLineHeight);
    m_field->setMinimumHeight(line * kMinLines);
    m_field->setMaximumHeight(line * kMaxLines);
    m_count->setObjectName(u"memo-count"_s);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(shadowMargin + kPadding, shadowMargin + kPadding, shadowMargin + kPadding,
                               shadowMargin + kPadding);
    column->setSpacing(0);
    column->addLayout(header);
    column->addSpacing(kFieldGap);
    column->addWidget(new FieldBox(m_field));
    column->addSpacing(kCountGap);
    column->addWidget(m_count);

    // This signal tells where characters came in, which the limit needs in order to cut the newest
    // ones; textChanged carries no position.
    connect(m_field->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { keepWithinLimit(position, added); });
    connect(m_field, &QPlainTextEdit::textChanged, this, &DayMemoPad::changed);

    container.watcher(this)->watch(notesProvider, [this, &container](const state::AsyncValue<QList<DayNote>> &notes) {
        // Just the first value is taken. Later ones, such as those that follow a save, must not
        // replace what the user is typing.
        if (m_saver != nullptr || !notes.hasValue())
            return;
        const QString stored = storedMemo(*notes.latest(), m_day);
        m_saver = std::make_shared<DayNoteSaver>(container, m_day, stored);
        learn(stored);
    });
    // Fills in the counter before the first edit. While the notes are still unknown it reads 0/500
    // and no timer starts.
    changed();
}

// The field is a child widget, deleted later by the QWidget destructor, so its text can still be
// read here. The timer goes first, since its callback uses this pad.
DayMemoPad::~DayMemoPad()
{
    m_pending.cancel();
    saveNow();
}

void DayMemoPad::learn(const QString &stored)
{
    // The saver already exists at this point, so an unmuted textChanged would reach changed and
    // start a save of the text just loaded. The counter is therefore written by hand below.
    const QSignalBlocker quiet(m_field);
    m_field->setPlainText(stored);
    m_field->moveCursor(QTextCursor::End);
    m_field->setReadOnly(false);
    m_count->setText(u"%1/%2"_s.arg(m_field->document()->characterCount() - 1).arg(kLimit));
}

void DayMemoPad::keepWithinLimit(int position, int added)
{
    // characterCount includes the document's closing paragraph separator, hence the one less. It
    // counts UTF-16 units, so an emoji outside the basic plane takes two of the 500.
    const int length = m_field->document()->characterCount() - 1;
    if (length <= kLimit || added <= 0)
        return;
    // What came in last gives way, whether typed or pasted; a pair of surrogates goes whole.
    // A change of the whole document counts its closing separator among the added characters.
    const int end = qMin(position + added, length);
    // Pasting 20 characters at position 100 into a memo of 495 gives length 515 and end 120. The
    // cut is min(15, 20) = 15, so 105 to 120 goes and the first five pasted characters stay.
    int cut = qMin(length - kLimit, end - position);
    QTextCursor cursor(m_field->document());
    // The cut would begin in the middle of a pair and leave its high half behind. Taking one more
    // removes the whole pair and leaves 499 characters.
    if (m_field->document()->characterAt(end - cut).isLowSurrogate())
        ++cut;
    cursor.setPosition(end - cut);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void DayMemoPad::changed()
{
    m_count->setText(u"%1/%2"_s.arg(m_field->document()->characterCount() - 1).arg(kLimit));
    // Without a saver the stored memo is not known yet, so the counter is all there is to update.
    if (m_saver == nullptr)
        return;
    m_pending = m_scheduler.once(saveDelay, [this] { saveNow(); });
}

void DayMemoPad::saveNow()
{
    if (m_saver != nullptr)
        m_saver->save(m_field->toPlainText(), reportingInto(m_messages));
}

void DayMemoPad::saveBeforeLeaving()
{
    // The waiting timer would otherwise fire while the pad is on its way out and ask for the same
    // save again.
    m_pending.cancel();
    saveNow();
}

void DayMemoPad::close()
{
    // The order matters: closing the route starts the pad's way out, and the text should be handed
    // over before that.
    saveBeforeLeaving();
    m_route.close(NoResult{});
}

void DayMemoPad::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Escape and the scrim dismiss the route: they save first too, not once the pad is gone.
    if (Route *route = Route::of(this))
        route->setCloseGuard([this] {
            saveBeforeLeaving();
            return true;
        });
}

int DayMemoPad::heightForWidth(int width) const
{
    return wantedHeight(layout(), width);
}

QSize DayMemoPad::sizeHint() const
{
    // The width is that of the widest card with its shadow room, 400 + 2 × 32 = 464; the layout's
    // margins already include that room in the height.
    return {maxWidth + 2 * shadowMargin, layout()->sizeHint().height()};
}

void DayMemoPad::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QRectF card = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, card, kRadius, elevations::floatingCard);
    painter.setPen(QPen(theme->dividerColor, 1));
    painter.setBrush(theme->cardColor);
    // Moving the outline in by half a pixel centres the 1 pixel pen within a pixel row, which
    // keeps the border sharp.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

// The context is read before the await and not after it, so it need not live as long as the pad is
// open. The container and the navigator are used by the builder and must.
QCoro::Task<> showDayMemoPad(const QWidget *context, QDate day, std::optional<QPoint> position)
{
    state::Container &container = stateOf(context);
    Navigator *navigator = Navigator::rootOf(context);
    // Named before the await: GCC 12 destroys a capturing lambda made inside a co_await twice.
    auto build = [&container, navigator, day](RouteResult<NoResult> route) {
        return new DayMemoPad(day, container, route, navigator);
    };
    auto route = std::make_unique<MemoPadRoute>(position);
    co_await openRoute<NoResult>(navigator, std::move(route), std::move(build));
}

} // namespace velto
