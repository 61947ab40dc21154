/*
 * Turns one capture value into the wide layout and turns keys, drops, marker taps and dialog
 * answers back into calls on the capture actions. A value enters through setVm, which stores it,
 * switches the shortcuts, has the panels made when the phase key differs, and then hands the value
 * on to the header, both panels and the bar. Input never changes the stored value: handlers read
 * it, call an action and leave the outcome to a later setVm. The handlers dereference the stored
 * value, so setVm has to come before any of them.
 */
#include "capture_wide_view.h"

#include "capture_actions.h"
#include "capture_drop_overlay.h"
#include "capture_piece.h"
#include "capture_quota_pill.h"
#include "capture_title_look.h"
#include "capture_wide_bar.h"
#include "capture_wide_left.h"
#include "capture_wide_right.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kInset = 28;
constexpr int kPanelGap = 28;
constexpr double kLeftShare = 0.4;
constexpr double kLeftMin = 300;
constexpr double kLeftMax = 400;
constexpr double kScrollPlace = 0.3;
constexpr int kScrollGlideMs = 200;

// Keeps the order of the dragged URLs and skips those that are not local files, so a drop of web
// links alone gives an empty list.
[[nodiscard]] QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// The title with today's quota once it is known and agreed to.
KeyedItem header(const CaptureVm &vm)
{
    // Stays empty until consent is given and a status has arrived; the header then has its title
    // but no pill.
    std::optional<std::pair<int, int>> quota;
    if (vm.shownStatus().consented && vm.status)
        quota.emplace(vm.remaining(), vm.status->dailyLimit);
    // The quota is copied into the lambda, so making the row needs nothing from `vm`, which is
    // only borrowed here.
    return capturePiece(u"header"_s, quota, [quota] {
        auto *row = new QWidget;
        row->setObjectName(u"capture-wide-header"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(kInset, 20, kInset, 16);
        auto *title = new TextView(u"캡처 등록"_s, captureTitleLook(24));
        title->setElided(true);
        line->addWidget(title, 1);
        if (quota)
            line->addWidget(new CaptureQuotaPill(quota->first, quota->second));
        return row;
    });
}

// The phase the layout shows `vm` in: its panels are made anew only when it changes.
QString phaseOf(const CaptureVm &vm)
{
    // Consent is tested first, so without it the agreement shows whatever the phase says. A review
    // that found nothing gets a key of its own, and going from no events to some makes the panels
    // anew.
    if (!vm.shownStatus().consented)
        return u"consent"_s;
    if (vm.phase != CapturePhase::review)
        return u"home"_s;
    return vm.items.isEmpty() ? u"none"_s : u"review"_s;
}
} // namespace

CaptureWideView::CaptureWideView(const CaptureActions &capture, CapturePictures &pictures, QWidget *parent)
    : QWidget(parent), m_capture(capture), m_pictures(pictures), m_content(new KeyedList),
      m_overlay(new CaptureDropOverlay(this))
{
    setObjectName(u"capture-wide"_s);
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_content);
    m_overlay->hide();
    // The overlay became a child before the content did and would lie under it; it is also outside
    // the layout, so its geometry is set by hand.
    m_overlay->raise();
    makeKeys();
}

double CaptureWideView::leftPanelWidth(int available)
{
    // A view 1000 wide leaves 1000 - 56 - 28 = 916, of which the share is 366.4. The lower limit
    // holds up to a width of 834, the upper one from 1084.
    return std::clamp((available - 2 * kInset - kPanelGap) * kLeftShare, kLeftMin, kLeftMax);
}

void CaptureWideView::makeKeys()
{
    const auto key = [this](QKeySequence sequence, auto action) {
        auto *shortcut = new QShortcut(sequence, this);
        // Limits the keys to when the focus is on this view or a widget inside it, so they don't
        // act for other parts of the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    // The keys act before a focused button would take Enter or Space for itself.
    m_enter = key(QKeySequence(Qt::Key_Return), [this] { primary(); });
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so each needs its
    // own shortcut.
    m_keypadEnter = key(QKeySequence(Qt::Key_Enter), [this] { primary(); });
    m_escape = key(QKeySequence(Qt::Key_Escape), [this] { confirmReset(); });
    // Ctrl+V, and the Meta (Super) key's V, which a Mac keyboard's Cmd+V gives.
    key(QKeySequence(Qt::CTRL | Qt::Key_V), [this] { m_capture.paste(); });
    key(QKeySequence(Qt::META | Qt::Key_V), [this] { m_capture.paste(); });
    m_down = key(QKeySequence(Qt::Key_Down), [this] { move(+1); });
    m_up = key(QKeySequence(Qt::Key_Up), [this] { move(-1); });
    m_space = key(QKeySequence(Qt::Key_Space), [this] { m_capture.toggleHighlighted(); });
}

// A key with nothing to do is left to the focused control.
void CaptureWideView::updateKeys()
{
    const CaptureVm &vm = *m_vm;
    const bool primaryAction = vm.primaryAction() != CapturePrimaryAction::none;
    m_enter->setEnabled(primaryAction);
    m_keypadEnter->setEnabled(primaryAction);
    m_escape->setEnabled(!vm.images.isEmpty() || !vm.items.isEmpty());
    // One step forward stands for both directions here; move() asks again with the real step and
    // does nothing without a target.
    const bool walking = vm.highlightMovedBy(1).has_value();
    m_down->setEnabled(walking);
    m_up->setEnabled(walking);
    // The highlight may be unset or lie outside the items, so Space is on only for an index from 0
    // to size - 1.
    m_space->setEnabled(vm.highlight && *vm.highlight >= 0 && *vm.highlight < vm.items.size());
}

// The order matters. The value is stored first because makeContent() reads it, and the content
// comes before the panels because a new phase replaces the pointers used below. These lines count
// on setItems() having run makeContent() by the time it returns.
void CaptureWideView::setVm(const CaptureVm &vm)
{
    m_vm = vm;
    updateKeys();
    m_content->setItems({KeyedItem(phaseOf(vm), [this] { return makeContent(); })});
    m_header->setItems({header(vm)});
    m_left->setVm(vm, m_page);
    m_right->setVm(vm);
    m_bar->setVm(vm);
}

// Points the header, panel and bar members at the new phase's widgets; whatever they pointed to
// before must not be used through them afterwards. The right panel takes the value at once, the
// others get it from setVm().
QWidget *CaptureWideView::makeContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new KeyedList;
    column->addWidget(m_header);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(kInset, 0, kInset, 0);
    body->setSpacing(kPanelGap);
    m_left = new CaptureWideLeft(
        m_capture, m_pictures,
        {.choose = [this](int page) { choosePage(page); }, .markerTapped = [this](int index) { tapMarker(index); }});
    // A new phase brings no resize of this view, so the width last worked out is applied here.
    m_left->setFixedWidth(qRound(m_leftWidth));
    body->addWidget(m_left);
    m_right = new CaptureWideRight(*m_vm, m_capture);
    body->addWidget(m_right, 1);
    column->addLayout(body, 1);
    m_bar = new CaptureWideBar(m_capture, {.primary = [this] { primary(); }, .reset = [this] { confirmReset(); }});
    column->addWidget(m_bar);
    return content;
}

void CaptureWideView::resizeEvent(QResizeEvent *)
{
    m_leftWidth = leftPanelWidth(width());
    // There is no left panel before the first value; makeContent() picks up the stored width then.
    if (m_left != nullptr)
        m_left->setFixedWidth(qRound(m_leftWidth));
    m_overlay->setGeometry(rect());
}

void CaptureWideView::showEvent(QShowEvent *)
{
    // The keys act while the focus is inside: take it once, when the layout first shows.
    if (!m_focusTaken) {
        // Later shows leave the focus where the user put it.
        m_focusTaken = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void CaptureWideView::setDragging(bool dragging)
{
    m_dragging = dragging;
    m_overlay->setGeometry(rect());
    m_overlay->setVisible(dragging);
    // Raised at each change so that the overlay covers every sibling, whichever was added or
    // raised last.
    m_overlay->raise();
}

void CaptureWideView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag carrying URLs is taken; text or raw image data is ignored, and the overlay stays
    // hidden.
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDragging(true);
}

void CaptureWideView::dragMoveEvent(QDragMoveEvent *event)
{
    // Qt sends moves only after the enter event was accepted, so the data needs no second look.
    event->acceptProposedAction();
}

void CaptureWideView::dragLeaveEvent(QDragLeaveEvent *)
{
    setDragging(false);
}

void CaptureWideView::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event when a drop happens, so the overlay has to be hidden here as well.
    setDragging(false);
    event->acceptProposedAction();
    // Every file in its order: the capture state keeps the pictures, and only when it may take them.
    m_capture.drop(localFiles(event->mimeData()));
}

void CaptureWideView::primary()
{
    // Reads the same primaryAction() that switches the Enter keys in updateKeys(). The bar calls
    // this too, so `none` must stay harmless.
    switch (m_vm->primaryAction()) {
    case CapturePrimaryAction::consent:
        m_capture.consent();
        break;
    case CapturePrimaryAction::save:
        m_capture.save();
        break;
    case CapturePrimaryAction::analyse:
        m_capture.analyse();
        break;
    case CapturePrimaryAction::none:
        break;
    }
}

void CaptureWideView::move(int step)
{
    const std::optional<int> target = m_vm->highlightMovedBy(step);
    if (!target)
        return;
    // The highlight is reported first, then the list glides to the same index.
    m_capture.highlight(*target);
    scrollTo(*target);
}

void CaptureWideView::tapMarker(int index)
{
    m_capture.highlight(index);
    scrollTo(index);
}

void CaptureWideView::choosePage(int page)
{
    // Only the chips turn the page: a highlight moving to another picture's event leaves it.
    m_page = page;
    // Only the left panel depends on the page. Later calls of setVm() pass m_page again, so a new
    // value keeps it.
    m_left->setVm(*m_vm, m_page);
}

void CaptureWideView::scrollTo(int index)
{
    QWidget *row = m_right == nullptr ? nullptr : m_right->row(index);
    ScrollPane *list = m_right == nullptr ? nullptr : m_right->list();
    // There is no row outside the review or past its end, and a row that isn't visible may not
    // have its final place yet.
    if (row == nullptr || list == nullptr || !row->isVisible())
        return;
    QScrollBar *bar = list->verticalScrollBar();
    // Measured in the scrolled content, not the viewport, so the result doesn't depend on how far
    // the list is scrolled now. The row must be a descendant of list->widget().
    const int top = row->mapTo(list->widget(), QPoint()).y();
    // With a viewport 500 high, a row at 900 gives 900 - 150 = 750, cut to the bar's maximum if
    // that is less. A row at 100 gives -50, which becomes a minimum of 0.
    const int target = std::clamp(top - int(kScrollPlace * list->viewport()->height()), bar->minimum(), bar->maximum());
    // Without a start value the glide begins at the bar's current value. The bar is its parent, so
    // it can't outlive what it moves.
    auto *glide = new QPropertyAnimation(bar, "value", bar);
    glide->setDuration(kScrollGlideMs);
    glide->setEasingCurve(QEasingCurve::InOutCubic);
    glide->setEndValue(target);
    play(glide);
}

ScreenAction CaptureWideView::confirmReset()
{
    // With neither pictures nor events there is nothing to lose, so no question is asked.
    if (m_vm->images.isEmpty() && m_vm->items.isEmpty())
        co_return;
    Alert<bool> question{.title = u"다른 캡처를 고를까요?"_s,
                         .text = u"지금 보고 있는 결과는 사라져요."_s,
                         .answers = {{.label = u"계속 보기"_s},
                                     {.label = u"다른 캡처"_s, .value = true, .key = u"capture-reset-confirm"_s}},
                         .key = u"capture-reset-dialog"_s};
    auto asking = showAlertDialog<bool>(this, std::move(question));
    const std::optional<bool> reset = co_await std::move(asking);
    // A dialog closed without an answer gives no value and counts as a no.
    if (reset.value_or(false))
        m_capture.reset();
}

} // namespace velto
