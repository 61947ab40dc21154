/*
 * Builds the capture screen over a ReadyService and times single frames of its review. The
 * constructor fills a state container with that service, some matching events and an empty theme
 * list, then puts the screen in a window bound to the container. openReview comes first: it starts
 * the notifier's tasks and pumps events until the view model reports the review. highlight and
 * scrollThrough then look for the candidates' cards in the window and throw when there are none.
 */
#include "review_window.h"

#include "frame_times.h"
#include "pump.h"
#include "ready_service.h"

#include "base/task_launcher.h"
#include "models/time_range.h"
#include "providers/capture/capture_notifier.h"
#include "providers/capture/capture_providers.h"
#include "providers/data/data_providers.h"
#include "screens/capture/capture_result_card.h"
#include "screens/capture/capture_screen.h"
#include "theme/theme_scope.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// The scroll area the candidates' cards stand in, whichever layout shows them.
QScrollArea *cardList(const QWidget &window)
{
    const auto *card = window.findChild<CaptureResultCard *>();
    // A window without cards skips the loop and ends in the same throw as a card outside a scroll
    // area.
    for (QWidget *up = card == nullptr ? nullptr : card->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            return area;
    }
    throw std::runtime_error("the review shows no scrolling list of candidates");
}

// Counts the paints of one widget, to make sure a timed frame drew what it changed.
class PaintCount : public QObject
{
public:
    // The widget is not owned and has to outlive the counter, whose destructor still calls it.
    explicit PaintCount(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { m_widget->removeEventFilter(this); }
    PaintCount(const PaintCount &) = delete;
    PaintCount &operator=(const PaintCount &) = delete;

    [[nodiscard]] int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++m_paints;
        // False passes the paint on to the widget; true would swallow it, and a card would be
        // counted that never drew.
        return false;
    }

private:
    QWidget *m_widget;
    int m_paints = 0;
};

// Events already in the calendar that every tenth candidate repeats, so that the review shows
// duplicates, drawn faded, as a real one does.
QList<Event> eventsLike(const ReadyService &service, int candidates)
{
    QList<Event> events;
    const QDate today = veltoNow().date();
    // With 25 candidates this takes numbers 7 and 17; with 7 or fewer there are no events.
    for (int n = 7; n < candidates; n += 10) {
        const CaptureCandidate candidate = service.candidateAt(n, today);
        // Minutes count from midnight: 570 becomes 34,200 seconds, so 09:30. Date and start are
        // dereferenced unchecked, so the service has to give both for these candidates.
        const QDateTime start(*candidate.date, QTime(0, 0).addSecs(*candidate.startMinutes * 60));
        events.append(Event{.id = u"event-%1"_s.arg(n),
                            .title = candidate.title,
                            .startAt = start,
                            .endAt = start.addSecs(3600),
                            .allDay = false});
    }
    return events;
}

} // namespace

ReviewWindow::ReviewWindow(int pictures, int perPicture, QSize size)
{
    // Made before the container because the events are derived from the same candidates that the
    // review will show.
    auto service = std::make_shared<ReadyService>(pictures, perPicture);
    m_container = std::make_unique<state::Container>(std::vector<state::Override>{
        state::overrideValue(captureServiceProvider, std::shared_ptr<CaptureService>(service)),
        state::overrideValue(eventsProvider,
                             state::AsyncValue<QList<Event>>::data(eventsLike(*service, pictures * perPicture))),
        state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({})),
    });
    m_window = std::make_unique<QWidget>();
    setStateScope(m_window.get(), *m_container);
    setTheme(m_window.get(), AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    m_window->resize(size);
    auto *box = new QVBoxLayout(m_window.get());
    box->setContentsMargins(0, 0, 0, 0);
    // The layout hands the Navigator to the window, which deletes it along with its other
    // children.
    box->addWidget(new Navigator(new CaptureScreen(*m_container)));
    m_window->show();
}

ReviewWindow::~ReviewWindow()
{
    // The widgets go before the container they were built over. Objects that asked for
    // deleteLater() are then deleted at once, while the container still exists, since members are
    // destroyed after this body.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CaptureNotifier &ReviewWindow::capture() const
{
    return m_container->notifier(captureProvider);
}

CaptureVm ReviewWindow::vm() const
{
    return m_container->read(captureVmProvider);
}

qsizetype ReviewWindow::candidates() const
{
    return vm().items.size();
}

void ReviewWindow::openReview(const QStringList &paths)
{
    pumpUntilLoaded(u"the capture status"_s, [this] { return vm().status.has_value(); });
    launchTask(capture().drop(paths));
    // The counts have to match: with three paths, two held pictures keep this waiting. The
    // analysis therefore starts with the full set.
    pumpUntilLoaded(u"every picture to be held"_s, [&] { return !vm().busy && vm().images.size() == paths.size(); });
    launchTask(capture().analyse());
    pumpUntilLoaded(u"the review to open"_s, [this] { return vm().phase == CapturePhase::review && !vm().busy; });
    // Paints synchronously, so the review's first drawing does not fall into the first timed
    // frame.
    m_window->repaint();
}

double ReviewWindow::highlight(int index)
{
    // As the pointer does: the card comes into view first, untimed.
    const QList<CaptureResultCard *> cards = m_window->findChildren<CaptureResultCard *>();
    // An index out of range gives null and so the throw below. The same index picks the card here
    // and the candidate in the notifier, so the cards have to stand in the candidates' order.
    CaptureResultCard *card = cards.value(index);
    if (card == nullptr)
        throw std::runtime_error("no card for a candidate");
    cardList(*m_window)->ensureWidgetVisible(card);
    (void)timeFrame([] {});
    // Counting starts after the scroll and the empty frame, so paints they cause cannot pass for
    // the highlight's own.
    const PaintCount painted(card);
    const double frame = timeFrame([&] { capture().highlight(index); });
    if (painted.paints() == 0)
        throw std::runtime_error("the highlighted card was not drawn in its frame");
    return frame;
}

Samples ReviewWindow::scrollThrough(int step)
{
    QScrollBar *bar = cardList(*m_window)->verticalScrollBar();
    Samples frames;
    // The bound lies one step past the end so that the last offset reaches it, and the bar clamps
    // the excess. From 0 to 250 by 100 the offsets are 100, 200 and 300, the last landing on 250;
    // the way back is 150, 50 and -50, which lands on 0. A list that fits its view gives no
    // frames. The step has to be above zero, or the loop would not advance.
    for (int offset = bar->minimum() + step; offset < bar->maximum() + step; offset += step)
        frames.add(timeFrame([&] { bar->setValue(offset); }));
    for (int offset = bar->maximum() - step; offset > bar->minimum() - step; offset -= step)
        frames.add(timeFrame([&] { bar->setValue(offset); }));
    return frames;
}

} // namespace velto::bench
