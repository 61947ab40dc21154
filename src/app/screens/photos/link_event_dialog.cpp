/*
 * Builds a column of rows, one per event, and closes with the row that was clicked. Everything is
 * made once in the constructor from the photo, events and themes passed in; nothing is watched, so
 * the rows stay as they were when the dialog opened. Each row only reports a click, and the
 * handler connected to it closes the shared result. The result has two levels: an outer optional
 * that is empty on dismissal, and inside it an event id that is empty for unlinking.
 */
#include "link_event_dialog.h"

#include "photo_lists.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/pressable.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/icons/icon.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kWidth = 320;
constexpr int kPadding = 24;
constexpr int kRowHeight = 48;
constexpr double kDisc = 10;
constexpr double kDiscGap = 12;
constexpr double kCheck = 18;
constexpr int kRowPadding = 12;

constexpr TextLook kTitleLook{&AppTextTheme::titleLarge, &AppColorScheme::onSurface};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};

// One choice of the dialog: an optional colour disc, the label and an optional check.
class LinkOption final : public Pressable
{
public:
    LinkOption(const QString &label, std::optional<QColor> disc, ThemeColor ink, bool checked,
               QWidget *parent = nullptr)
        : Pressable(parent), m_disc(std::move(disc)), m_ink(ink), m_checked(checked),
          m_label(new TextView(label, {&AppTextTheme::bodyLarge, ink}, this))
    {
        // paintEvent() does not draw this text; the child label shows it.
        setText(label);
        setCheckable(true);
        setChecked(checked);
        setMinimumHeight(kRowHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_label->setElided(true);
    }

    [[nodiscard]] QSize sizeHint() const override { return {kWidth - 2 * kPadding, kRowHeight}; }

protected:
    // A checkable button would flip its check on a click. Doing nothing here keeps the mark on the
    // linked event until the dialog has closed.
    void nextCheckState() override {}

    void resizeEvent(QResizeEvent *event) override
    {
        Pressable::resizeEvent(event);
        // The label gets what the disc and the check leave. In a row 272 wide with both, left is
        // 12 + 10 + 12 = 34 and right is 18 + 24 = 42, so it is 196 wide; with neither it is 272 -
        // 24 = 248.
        const double left = kRowPadding + (m_disc ? kDisc + kDiscGap : 0);
        const double right = m_checked ? kCheck + kRowPadding * 2 : kRowPadding;
        m_label->setGeometry(QRectF(left, 0, width() - left - right, height()).toRect());
    }

    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        const QColor ink = m_ink.resolve(*theme);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painted first, so that the hover and press states lie under the disc and the check.
        paintStates(painter, shape, ink);
        if (m_disc) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*m_disc);
            painter.drawEllipse(QRectF(kRowPadding, (height() - kDisc) / 2, kDisc, kDisc));
        }
        if (m_checked) {
            // In a row 272 wide the check starts at 272 - 12 - 18 = 242, which is 12 past the end
            // of the label.
            paintIcon(painter, Icon::check,
                      QRectF(width() - kRowPadding - kCheck, (height() - kCheck) / 2, kCheck, kCheck),
                      theme->velto.accent);
        }
    }

private:
    std::optional<QColor> m_disc;
    ThemeColor m_ink;
    bool m_checked;
    // Cut with an ellipsis, the whole title in its tooltip.
    TextView *m_label;
};

} // namespace

LinkEventDialog::LinkEventDialog(const DayPhoto &photo, const QList<Event> &events, const QList<EventTheme> &themes,
                                 RouteResult<LinkResult> result, QWidget *parent)
    : DialogSurface(parent)
{
    setObjectName(u"link-event-dialog"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(4);
    column->addWidget(new TextView(u"일정 연결하기"_s, kTitleLook));
    column->addSpacing(8);
    if (events.isEmpty()) {
        auto *empty = new TextView(u"이날 등록된 일정이 없어요"_s, kEmptyLook);
        empty->setObjectName(u"link-event-none"_s);
        column->addWidget(empty);
    }
    const Brightness brightness = themeOf(this)->brightness;
    for (const Event &event : events) {
        // An event without a theme colour falls back on the secondary accent, so each event row
        // has a disc and only the unlink row goes without.
        const QColor color = eventThemeColor(event, themes, brightness).value_or(velto(this).secondaryAccent);
        // An empty eventId equals no id, so a photo without an event shows no check.
        auto *option = new LinkOption(event.title, color, &AppColorScheme::onSurface, photo.eventId == event.id);
        option->setObjectName(u"link-event-"_s + event.id);
        // The id and the result are captured by value, since `event` refers into the caller's list
        // and the click comes after the constructor has returned.
        connect(option, &QAbstractButton::clicked, this, [result, id = event.id] { result.close({id}); });
        column->addWidget(option);
    }
    if (photo.eventId) {
        auto *unlink = new LinkOption(u"연결 해제"_s, std::nullopt, &AppColorScheme::error, false);
        unlink->setObjectName(u"link-event-unlink"_s);
        // Closes with an answer that holds no event. That differs from a dismissal, which gives no
        // answer at all and must leave the link as it is.
        connect(unlink, &QAbstractButton::clicked, this, [result] { result.close({std::nullopt}); });
        column->addWidget(unlink);
    }
}

QSize LinkEventDialog::sizeHint() const
{
    // The height follows the rows: each further event adds its 48 and a spacing of 4.
    return {kWidth, layout()->totalSizeHint().height()};
}

QCoro::Task<std::optional<LinkResult>> askLinkEvent(const QWidget *context, const DayPhoto &photo,
                                                    const QList<Event> &events, const QList<EventTheme> &themes)
{
    return showCenteredDialog<LinkResult>(context, [photo, events, themes](RouteResult<LinkResult> result) {
        return new LinkEventDialog(photo, events, themes, result);
    });
}

} // namespace velto
