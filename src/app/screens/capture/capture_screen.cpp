#include "capture_screen.h"

#include "capture_consent_view.h"
#include "capture_none_view.h"
#include "capture_pick_view.h"
#include "capture_unavailable_view.h"
#include "providers/capture/capture_controller.h"
#include "screens/calendar/editor/event_editor.h"
#include "widgets/capture/capture_quota_pill.h"
#include "widgets/desktop/focus_carry.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/page_top_bar.h"

#include <QVBoxLayout>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kQuotaInset = 16;
} // namespace

CaptureScreen::CaptureScreen(state::Container &container, QWidget *parent)
    : Page(parent), m_controller(new CaptureController(container, this))
{
    setObjectName(u"capture-screen"_s);
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_controller->setEventEditor(
        [this](QDate day, Event event) { return showEventEditor(this, day, std::move(event)); });
    connect(m_controller, &CaptureController::changed, this, &CaptureScreen::redraw);
    connect(m_controller, &CaptureController::toast, this, [this](const QString &text) {
        // Capture messages wait their turn: a run can end with two.
        if (MessageBar *bar = MessageBar::of(this))
            bar->enqueue(text);
    });
    redraw();
}

QWidget *CaptureScreen::topBarFor(const CaptureVm &vm) const
{
    auto *bar = new PageTopBar(u"캡처 등록"_s);
    if (vm.status && vm.status->consented) {
        auto *pill = new QWidget;
        auto *line = new QHBoxLayout(pill);
        line->setContentsMargins(0, 0, kQuotaInset, 0);
        line->addWidget(new CaptureQuotaPill(vm.remaining(), vm.status->dailyLimit));
        bar->addAction(pill);
    }
    return bar;
}

QWidget *CaptureScreen::viewFor(const CaptureVm &vm)
{
    if (vm.phase == CapturePhase::review && vm.items.isEmpty())
        return new CaptureNoneView([controller = m_controller] { controller->reset(); });
    if (!vm.status && vm.statusFailed)
        return new CaptureUnavailableView([controller = m_controller] { controller->retryStatus(); });
    if (!vm.status)
        return loadingBox(0);
    if (vm.status->consented)
        return new CapturePickView(vm, *m_controller);
    return new CaptureConsentView(vm.status->dailyLimit, vm.busy,
                                  [controller = m_controller] { controller->consent(); });
}

void CaptureScreen::redraw()
{
    const CaptureVm vm = m_controller->vm();
    // The old view may be what was pressed: it goes once its signal has returned.
    std::optional<FocusCarry> carry;
    if (m_shown != nullptr) {
        carry.emplace(m_shown);
        m_shown->hide();
        m_shown->deleteLater();
    }
    auto *shown = new QWidget;
    auto *column = new QVBoxLayout(shown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBarFor(vm));
    column->addWidget(viewFor(vm), 1);
    body()->layout()->addWidget(shown);
    m_shown = shown;
    if (carry)
        carry->restore(shown);
}

} // namespace velto
