#include "capture_wide_view.h"

#include "capture_actions.h"
#include "capture_drop_overlay.h"
#include "capture_quota_pill.h"
#include "capture_scroll.h"
#include "capture_title_look.h"
#include "capture_wide_bar.h"
#include "capture_wide_left.h"
#include "capture_wide_right.h"
#include "widgets/desktop/focus_carry.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QApplication>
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

[[nodiscard]] QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

QWidget *header(const CaptureVm &vm)
{
    auto *row = new QWidget;
    row->setObjectName(u"capture-wide-header"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(kInset, 20, kInset, 16);
    auto *title = new TextView(u"캡처 등록"_s, captureTitleLook(24));
    title->setElided(true);
    line->addWidget(title, 1);
    if (vm.shownStatus().consented && vm.status)
        line->addWidget(new CaptureQuotaPill(vm.remaining(), vm.status->dailyLimit));
    return row;
}
} // namespace

CaptureWideView::CaptureWideView(const CaptureActions &capture, CapturePictures &pictures, QWidget *parent)
    : QWidget(parent), m_capture(capture), m_pictures(pictures), m_column(new QVBoxLayout(this)),
      m_overlay(new CaptureDropOverlay(this))
{
    setObjectName(u"capture-wide"_s);
    setAcceptDrops(true);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_overlay->hide();
    makeKeys();
}

double CaptureWideView::leftPanelWidth(int available)
{
    return std::clamp((available - 2 * kInset - kPanelGap) * kLeftShare, kLeftMin, kLeftMax);
}

void CaptureWideView::makeKeys()
{
    const auto key = [this](QKeySequence sequence, auto action) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    // The keys act before a focused button would take Enter or Space for itself.
    m_enter = key(QKeySequence(Qt::Key_Return), [this] { primary(); });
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
    const bool walking = vm.highlightMovedBy(1).has_value();
    m_down->setEnabled(walking);
    m_up->setEnabled(walking);
    m_space->setEnabled(vm.highlight && *vm.highlight >= 0 && *vm.highlight < vm.items.size());
}

void CaptureWideView::setVm(const CaptureVm &vm)
{
    const bool sameReview = m_vm && m_right != nullptr && m_right->isReview() && m_vm->phase == CapturePhase::review &&
                            vm.phase == CapturePhase::review;
    const bool highlightOnly = sameReview && m_vm->sameButHighlight(vm);
    m_vm = vm;
    updateKeys();
    if (!sameReview) {
        rebuild();
        return;
    }
    // The found events stay through the review, their cards kept by candidate.
    m_right->setVm(vm);
    if (highlightOnly)
        m_left->setHighlight(vm.highlight);
    else
        rebuildSides();
}

void CaptureWideView::rebuild()
{
    const CaptureVm &vm = *m_vm;
    const int scrolled = captureScrollOf(m_right);
    std::optional<FocusCarry> carry;
    if (m_content != nullptr) {
        carry.emplace(m_content);
        // The old content may hold what was pressed: it goes once its signal has returned.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = header(vm);
    column->addWidget(m_header);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(kInset, 0, kInset, 0);
    body->setSpacing(kPanelGap);
    m_left = makeLeft();
    body->addWidget(m_left);
    m_right = new CaptureWideRight(vm, m_capture);
    body->addWidget(m_right, 1);
    column->addLayout(body, 1);
    m_bar = makeBar();
    column->addWidget(m_bar);
    m_column->addWidget(m_content);
    // Shown now rather than at the next turn, so the list has its height to scroll back in.
    if (isVisible())
        m_content->show();
    m_overlay->raise();
    m_column->activate();
    keepCaptureScroll(m_right, scrolled);
    if (carry)
        carry->restore(m_content);
}

void CaptureWideView::rebuildSides()
{
    // Only a focus inside the pieces that go is carried: one on a kept card stays where it is.
    const QWidget *focused = QApplication::focusWidget();
    const bool carrying = std::ranges::any_of(std::initializer_list<const QWidget *>{m_header, m_left, m_bar},
                                              [focused](const QWidget *piece) { return piece->isAncestorOf(focused); });
    std::optional<FocusCarry> carry;
    if (carrying)
        carry.emplace(m_content);
    m_header = replaced(m_header, header(*m_vm));
    m_left = replaced(m_left, makeLeft());
    m_bar = replaced(m_bar, makeBar());
    m_content->layout()->activate();
    if (carry)
        carry->restore(m_content);
}

template <typename W>
W *CaptureWideView::replaced(QWidget *old, W *piece)
{
    // In the old one's place and shown at once, so that the list keeps its height and its place.
    m_content->layout()->replaceWidget(old, piece, Qt::FindChildrenRecursively);
    piece->setVisible(m_content->isVisible());
    // The old one may hold what was pressed: it goes once its signal has returned.
    old->hide();
    old->deleteLater();
    return piece;
}

CaptureWideLeft *CaptureWideView::makeLeft()
{
    auto *left = new CaptureWideLeft(*m_vm, m_capture, m_pictures,
                                     {.page = m_page,
                                      .choose = [this](int page) { choosePage(page); },
                                      .markerTapped = [this](int index) { tapMarker(index); }});
    left->setFixedWidth(qRound(m_leftWidth));
    return left;
}

CaptureWideBar *CaptureWideView::makeBar()
{
    return new CaptureWideBar(*m_vm, m_capture,
                              {.primary = [this] { primary(); }, .reset = [this] { confirmReset(); }});
}

void CaptureWideView::resizeEvent(QResizeEvent *)
{
    m_leftWidth = leftPanelWidth(width());
    if (m_left != nullptr)
        m_left->setFixedWidth(qRound(m_leftWidth));
    m_overlay->setGeometry(rect());
}

void CaptureWideView::showEvent(QShowEvent *)
{
    // The keys act while the focus is inside: take it once, when the layout first shows.
    if (!m_focusTaken) {
        m_focusTaken = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void CaptureWideView::setDragging(bool dragging)
{
    m_dragging = dragging;
    m_overlay->setGeometry(rect());
    m_overlay->setVisible(dragging);
    m_overlay->raise();
}

void CaptureWideView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDragging(true);
}

void CaptureWideView::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void CaptureWideView::dragLeaveEvent(QDragLeaveEvent *)
{
    setDragging(false);
}

void CaptureWideView::dropEvent(QDropEvent *event)
{
    setDragging(false);
    event->acceptProposedAction();
    // Every file in its order: the capture state keeps the pictures, and only when it may take them.
    m_capture.drop(localFiles(event->mimeData()));
}

void CaptureWideView::primary()
{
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
    rebuildSides();
}

void CaptureWideView::scrollTo(int index)
{
    QWidget *row = m_right == nullptr ? nullptr : m_right->row(index);
    ScrollPane *list = m_right == nullptr ? nullptr : m_right->list();
    if (row == nullptr || list == nullptr || !row->isVisible())
        return;
    QScrollBar *bar = list->verticalScrollBar();
    const int top = row->mapTo(list->widget(), QPoint()).y();
    const int target = std::clamp(top - int(kScrollPlace * list->viewport()->height()), bar->minimum(), bar->maximum());
    auto *glide = new QPropertyAnimation(bar, "value", bar);
    glide->setDuration(kScrollGlideMs);
    glide->setEasingCurve(QEasingCurve::InOutCubic);
    glide->setEndValue(target);
    play(glide);
}

ScreenAction CaptureWideView::confirmReset()
{
    if (m_vm->images.isEmpty() && m_vm->items.isEmpty())
        co_return;
    Alert<bool> question{.title = u"다른 캡처를 고를까요?"_s,
                         .text = u"지금 보고 있는 결과는 사라져요."_s,
                         .answers = {{.label = u"계속 보기"_s},
                                     {.label = u"다른 캡처"_s, .value = true, .key = u"capture-reset-confirm"_s}},
                         .key = u"capture-reset-dialog"_s};
    auto asking = showAlertDialog<bool>(this, std::move(question));
    const std::optional<bool> reset = co_await std::move(asking);
    if (reset.value_or(false))
        m_capture.reset();
}

} // namespace velto
