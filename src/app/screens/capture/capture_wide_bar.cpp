/*
 * Chooses one of four bars from the state and hands it to the keyed list as its single item.
 * Consent is tested first, then a review with items, then the cases with nothing to act on, and
 * what is left is the row for reading the held pictures. The consent bar is updated in place,
 * while the review and home rows are built whole by reviewRow and homeRow from the state they are
 * given. Both rows make their main button through primaryButton, so its click runs the same
 * callback in either.
 */
#include "capture_wide_bar.h"

#include "capture_actions.h"
#include "capture_bottom_bar.h"
#include "capture_color_row.h"
#include "capture_consent_parts.h"
#include "capture_enter_chip.h"
#include "capture_find_bar.h"
#include "capture_piece.h"
#include "capture_review_view.h"
#include "theme/text_look.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

#include <tuple>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kEmptyHeight = 8;
// With the bar's own inset, the row lines up with the panels above.
constexpr int kRowInset = 12;
constexpr TextLook kLabel{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr TextLook kNote{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};

PrimaryButton *primaryButton(const QString &key, const QString &label, std::optional<Icon> icon, bool enabled,
                             bool enterChip, const std::function<void()> &primary)
{
    auto *button = new PrimaryButton(label, icon);
    button->setObjectName(key);
    // Keeps the button at its own size, so the stretched neighbour in the row takes the spare
    // width.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAvailable(enabled);
    if (enterChip)
        button->setTrailing(new CaptureEnterChip);
    // The callback is copied into the connection, so the button does not depend on the caller's
    // reference. It must have a target, since calling an empty std::function throws.
    QObject::connect(button, &QAbstractButton::clicked, button, [primary] { primary(); });
    return button;
}

QWidget *reviewRow(const CaptureVm &vm, const CaptureActions &capture, const CaptureWideBar::Actions &actions)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(kRowInset, 0, kRowInset, 0);
    line->setSpacing(12);
    line->addWidget(new TextView(u"담을 빛깔"_s, kLabel));
    auto *colors = new CaptureColorRow(capture, false);
    colors->setVm(vm);
    line->addWidget(colors, 1);
    auto *reset = new StadiumButton(
        u"다른 캡처"_s,
        {.fill = &VeltoColors::chipFill, .ink = ThemeColor(&VeltoColors::inkSoft), .padding = 20, .cornerRadius = 16});
    reset->setObjectName(u"capture-reset"_s);
    reset->setMinimumHeight(50);
    QObject::connect(reset, &QAbstractButton::clicked, reset, [confirm = actions.reset] { confirm(); });
    line->addWidget(reset);
    // The Enter chip follows the ticked count alone, while the button is enabled only when saving
    // is the primary action. A button can therefore show the chip and still be disabled.
    const bool selected = vm.selectedCount() > 0;
    line->addWidget(primaryButton(u"capture-save"_s, CaptureReviewView::saveLabel(vm), std::nullopt,
                                  vm.primaryAction() == CapturePrimaryAction::save, selected, actions.primary));
    return row;
}

QWidget *homeRow(const CaptureVm &vm, const CaptureWideBar::Actions &actions)
{
    // Changes four things together: the note's object name, the button's label, its Enter chip and
    // its busy look.
    const bool analysing = vm.phase == CapturePhase::analyzing;
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(kRowInset, 0, kRowInset, 0);
    line->setSpacing(16);
    auto *note = new TextView(CaptureFindBar::note(vm), kNote);
    note->setWrapped(true);
    if (analysing)
        note->setObjectName(u"capture-analyzing"_s);
    line->addWidget(note, 1);
    auto *button = primaryButton(u"capture-analyze"_s, analysing ? u"읽는 중…"_s : u"일정 찾기"_s, Icon::autoAwesome,
                                 vm.primaryAction() == CapturePrimaryAction::analyse, !analysing, actions.primary);
    button->setBusy(analysing);
    line->addWidget(button);
    return row;
}
} // namespace

CaptureWideBar::CaptureWideBar(const CaptureActions &capture, Actions actions, QWidget *parent)
    : KeyedList(Qt::Vertical, parent), m_capture(capture), m_actions(std::move(actions))
{
}

void CaptureWideBar::setVm(const CaptureVm &vm)
{
    const bool review = vm.phase == CapturePhase::review;
    const CapturePrimaryAction primary = vm.primaryAction();
    if (!vm.shownStatus().consented) {
        setItems({KeyedItem(u"consent"_s, vm.busy, [this](bool busy, QWidget *previous) {
            // The cast gives null when there is no earlier widget or it is of another kind, and
            // only then is a bar made. Otherwise the bar on screen stays and just takes the new
            // busy state.
            auto *bar = qobject_cast<CaptureConsentBar *>(previous);
            if (bar == nullptr)
                bar = new CaptureConsentBar(busy, [&capture = m_capture] { capture.consent(); });
            bar->setBusy(busy);
            return bar;
        })});
    } else if (review && !vm.items.isEmpty()) {
        // The tuple stands for what the row shows, and the row is made again when it changes.
        // Whatever else reviewRow comes to read from `vm` belongs in it too, or the row could go
        // stale. The lambda copies `vm`, so it does not depend on the caller's reference.
        setItems({capturePiece(u"review"_s, std::tuple(vm.themes, vm.themeId, vm.selectedCount(), primary),
                               [this, vm] { return new CaptureBottomBar(reviewRow(vm, m_capture, m_actions)); })});
    } else if (review || vm.images.isEmpty()) {
        // Reached by a review that found nothing, even with pictures held, and by any other phase
        // without pictures.
        setItems({KeyedItem(u"empty"_s, [] {
            auto *strip = new QWidget;
            strip->setFixedHeight(kEmptyHeight);
            return strip;
        })});
    } else {
        // The phase is part of the value because the label and the busy look depend on it, even
        // where the note and the primary action stay the same.
        setItems({capturePiece(u"home"_s, std::tuple(vm.phase, CaptureFindBar::note(vm), primary),
                               [this, vm] { return new CaptureBottomBar(homeRow(vm, m_actions)); })});
    }
}

} // namespace velto
