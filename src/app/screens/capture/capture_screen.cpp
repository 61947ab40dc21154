#include "capture_screen.h"

#include "capture_consent_view.h"
#include "capture_found_title.h"
#include "capture_images_dialog.h"
#include "capture_pick_view.h"
#include "capture_quota_pill.h"
#include "capture_review_view.h"
#include "capture_scroll.h"
#include "capture_thumb.h"
#include "capture_unavailable_view.h"
#include "capture_wide_view.h"
#include "screens/calendar/editor/event_editor.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/focus_carry.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/page_top_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kQuotaInset = 16;
constexpr double kReviewTitleSize = 21;

// The bar's last action keeps clear of the window's edge.
QWidget *inset(QWidget *action)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, kQuotaInset, 0);
    line->addWidget(action);
    return box;
}
} // namespace

CaptureScreen::CaptureScreen(state::Container &container, QWidget *parent)
    : Page(parent), m_container(container), m_actions(actions())
{
    setObjectName(u"capture-screen"_s);
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    container.watcher(this)->watch(captureVmProvider, [this](const CaptureVm &vm) {
        m_vm = vm;
        redraw();
    });
}

CaptureNotifier &CaptureScreen::capture() const
{
    return m_container.notifier(captureProvider);
}

CaptureActions CaptureScreen::actions()
{
    return {.consent = [this] { tell(capture().consent()); },
            .retryStatus = [this] { capture().retryStatus(); },
            .pick = [this] { tell(capture().pick()); },
            .drop = [this](const QStringList &paths) { tell(capture().drop(paths)); },
            .paste = [this] { tell(capture().paste()); },
            .removeImage = [this](int index) { capture().removeImage(index); },
            .analyse = [this] { tell(capture().analyse()); },
            .reset = [this] { capture().reset(); },
            .toggle = [this](const QString &id) { capture().toggle(id); },
            .toggleHighlighted = [this] { capture().toggleHighlighted(); },
            .selectAll = [this](bool selected) { capture().selectAll(selected); },
            .highlight = [this](std::optional<int> index) { capture().highlight(index); },
            .chooseTheme = [this](std::optional<QString> themeId) { capture().chooseTheme(std::move(themeId)); },
            .save = [this] { tell(capture().save()); },
            .edit = [this](const QString &id) { edit(id); }};
}

ScreenAction CaptureScreen::tell(QCoro::Task<CaptureNotes> work)
{
    const CaptureNotes notes = co_await std::move(work);
    MessageBar *bar = MessageBar::of(this);
    for (const QString &note : notes) {
        if (bar != nullptr)
            bar->enqueue(note);
    }
}

ScreenAction CaptureScreen::edit(QString candidateId)
{
    const std::optional<Event> event = capture().eventToEdit(candidateId);
    if (!event)
        co_return;
    auto editing = showEventEditor(this, event->startAt.date(), *event);
    const std::optional<EditorEnd> end = co_await std::move(editing);
    if (end == EditorEnd::stored)
        capture().markSaved(candidateId);
}

QWidget *CaptureScreen::topBarFor(const CaptureVm &vm)
{
    if (vm.phase == CapturePhase::review) {
        auto *bar = new PageTopBar(u"찾은 일정 %1개"_s.arg(vm.items.size()));
        bar->setTitlePiece(new CaptureFoundTitle(int(vm.items.size()), kReviewTitleSize));
        auto *back = new IconButton(Icon::arrowBack, u"처음으로"_s);
        back->setObjectName(u"capture-reset"_s);
        connect(back, &QAbstractButton::clicked, this, m_actions.reset);
        bar->addLeading(back);
        if (!vm.images.isEmpty()) {
            auto *thumb = new CaptureThumb(m_pictures.imageOf(vm.images.first()));
            connect(thumb, &QAbstractButton::clicked, this, [this] { openImages(); });
            bar->addAction(inset(thumb));
        }
        return bar;
    }
    auto *bar = new PageTopBar(u"캡처 등록"_s);
    if (vm.status && vm.status->consented) {
        bar->addAction(inset(new CaptureQuotaPill(vm.remaining(), vm.status->dailyLimit)));
    }
    return bar;
}

QWidget *CaptureScreen::viewFor(const CaptureVm &vm)
{
    if (vm.phase == CapturePhase::review) {
        m_review = new CaptureReviewView(vm, m_actions);
        return m_review;
    }
    if (!vm.status && vm.statusFailed)
        return new CaptureUnavailableView(m_actions.retryStatus);
    if (!vm.status)
        return loadingBox(0);
    if (vm.status->consented)
        return new CapturePickView(vm, m_actions, m_pictures);
    return new CaptureConsentView(vm.status->dailyLimit, vm.busy, m_actions.consent);
}

ScreenAction CaptureScreen::openImages()
{
    QList<QImage> pictures;
    for (const QByteArray &bytes : m_vm.images)
        pictures.append(m_pictures.imageOf(bytes));
    auto showing = showCaptureImages(this, std::move(pictures));
    co_await std::move(showing);
}

bool CaptureScreen::wideFor(const CaptureVm &vm) const
{
    return vm.showsWide(window()->width(), width());
}

void CaptureScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    if (m_drawn && wideFor(*m_drawn) != (m_wide != nullptr))
        redraw();
}

void CaptureScreen::redraw()
{
    const CaptureVm &vm = m_vm;
    m_pictures.keepOnly(vm.images);
    const bool wide = wideFor(vm);
    if (wide && m_wide != nullptr) {
        m_wide->setVm(vm);
        m_drawn = vm;
        return;
    }
    // The review keeps its view, and with it the list's place and the focus, as the items change.
    if (!wide && m_review != nullptr && m_drawn && m_drawn->phase == CapturePhase::review &&
        vm.phase == CapturePhase::review) {
        m_review->setVm(vm);
        m_drawn = vm;
        return;
    }
    m_drawn = vm;
    // The old view may be what was pressed: it goes once its signal has returned.
    std::optional<FocusCarry> carry;
    const int scrolled = m_wide == nullptr ? captureScrollOf(m_shown) : 0;
    if (m_shown != nullptr) {
        carry.emplace(m_shown);
        m_shown->hide();
        m_shown->deleteLater();
    }
    QWidget *shown = nullptr;
    m_review = nullptr;
    if (wide) {
        // The wide layout starts with its own state; the narrow list's place means nothing to it.
        m_wide = new CaptureWideView(m_actions, m_pictures);
        m_wide->setVm(vm);
        shown = m_wide;
    } else {
        m_wide = nullptr;
        shown = new QWidget;
        auto *column = new QVBoxLayout(shown);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(topBarFor(vm));
        column->addWidget(viewFor(vm), 1);
    }
    body()->layout()->addWidget(shown);
    m_shown = shown;
    if (!wide)
        keepCaptureScroll(shown, scrolled);
    if (carry)
        carry->restore(shown);
}

} // namespace velto
