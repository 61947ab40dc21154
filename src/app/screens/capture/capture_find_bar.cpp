/*
 * Holds the button that starts the analysis and the note below it. Both are made without text, so
 * setVm has to be called before the bar shows anything useful, and again after each change. It
 * sets the button and the note from the same value, which keeps them in step.
 */
#include "capture_find_bar.h"

#include "capture_actions.h"
#include "capture_bottom_bar.h"
#include "theme/text_look.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kNote{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};
} // namespace

QString CaptureFindBar::note(const CaptureVm &vm)
{
    if (vm.phase != CapturePhase::analyzing)
        return u"찾지 못하면 횟수는 돌려드려요"_s;
    const qsizetype count = vm.images.size();
    // With a single picture a count would say nothing, so only the waiting time is given. From two
    // on the progress is shown: 1 read of 3 starts with "1/3장을 읽었어요".
    if (count <= 1)
        return u"몇 초 걸릴 수 있어요"_s;
    return u"%1/%2장을 읽었어요 · 몇 초 걸릴 수 있어요"_s.arg(vm.readCount).arg(count);
}

CaptureFindBar::CaptureFindBar(const CaptureActions &capture, QWidget *parent)
    : QWidget(parent), m_button(new PrimaryButton(QString(), Icon::autoAwesome)), m_note(new TextView(QString(), kNote))
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_button->setObjectName(u"capture-analyze"_s);
    // The connection keeps its own copy of the action, so the actions passed in need not outlive
    // this constructor.
    connect(m_button, &QAbstractButton::clicked, m_button, capture.analyse);
    column->addWidget(m_button);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWrapped(true);
    column->addWidget(m_note);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new CaptureBottomBar(content));
}

void CaptureFindBar::setVm(const CaptureVm &vm)
{
    const bool analysing = vm.phase == CapturePhase::analyzing;
    m_button->setText(analysing ? u"읽는 중…"_s : u"일정 찾기"_s);
    m_button->setBusy(analysing);
    // Other work, or having no pictures, also makes the button unavailable, but only the analysing
    // phase shows it as busy.
    m_button->setAvailable(!vm.busy && !vm.images.isEmpty());
    m_note->setText(note(vm));
    // The note carries this name only during the analysis, so looking it up by name also tells
    // whether one is running.
    m_note->setObjectName(analysing ? u"capture-analyzing"_s : QString());
}

} // namespace velto
