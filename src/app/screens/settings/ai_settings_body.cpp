/*
 * Builds the page for AI capture and shows the part that fits the current state. One watch over
 * the service and the fetched status decides: without a service the login hint stands alone, with
 * one the privacy notes stand below exactly one of the loading, unavailable and status cards. A
 * press on the switch runs changeConsent, which sends the wish on but does not set the switch; the
 * watch does that from the next status. m_busy disables the row while a change runs and turns a
 * second change away.
 */
#include "ai_settings_body.h"

#include "providers/capture/capture_consent.h"
#include "providers/capture/capture_providers.h"
#include "state/state.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/divider_line.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/panel.h"
#include "widgets/rows/switch_row.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kNoteLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
// The consent heads its card: the card's inset around it, 10 above the divider.
constexpr SettingRowLook kConsentLook{
    .margins = {16, 12, 16, 10},
    .title = {&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 16, QFont::ExtraBold},
};
constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr double kPrivacyLineHeight = 1.5;

const QStringList kPrivacyLines{
    u"• 고른 캡처 한 장이 분석을 위해 AI 서비스로 전달돼요."_s,
    u"• 이미지는 분석이 끝나면 바로 지워지고, 벨토 서버에 저장되지 않아요."_s,
    u"• 위치 정보 같은 사진 정보는 보내기 전에 지워요."_s,
    u"• AI가 찾은 일정은 후보일 뿐이고, 직접 확인해서 담은 것만 내 일정이 돼요."_s,
    u"• 동의는 언제든 철회할 수 있어요."_s,
};

// The look every card of the page shares; the owner fills its column.
[[nodiscard]] Panel *card(const QString &key, QVBoxLayout *&column)
{
    // The layout belongs to the panel. `column` is a second result: whatever the caller's pointer
    // held before is overwritten, so callers pass one set to null.
    auto *panel = new Panel({.fill = &AppColorScheme::surface, .radius = 16});
    panel->setObjectName(key);
    column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    return panel;
}

[[nodiscard]] TextView *note(const QString &text)
{
    auto *view = new TextView(text, kNoteLook);
    // Without wrapping, a long Korean sentence would ask for the width of its whole line.
    view->setWrapped(true);
    return view;
}

[[nodiscard]] Panel *noteCard(const QString &key, const QString &text)
{
    QVBoxLayout *column = nullptr;
    Panel *panel = card(key, column);
    column->addWidget(note(text));
    return panel;
}

[[nodiscard]] Panel *privacyCard()
{
    QVBoxLayout *column = nullptr;
    Panel *panel = card(u"ai-privacy"_s, column);
    column->addWidget(new TextView(u"개인정보 안내"_s, kHeadingLook));
    column->addSpacing(8);
    // The lines become one text with line breaks, so the line height below applies between notes
    // and within a wrapped note alike.
    TextView *lines = note(kPrivacyLines.join(u'\n'));
    lines->setLineHeight(kPrivacyLineHeight);
    column->addWidget(lines);
    return panel;
}

} // namespace

// The callback given to m_busy uses m_consent, which is initialised after it. It must therefore
// not run before the constructor has set m_consent; keep this in mind when reordering the members.
AiSettingsBody::AiSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_busy([this](bool busy) { m_consent->setEnabled(!busy); }),
      m_consent(new SwitchRow(u"캡처 분석에 AI 사용"_s, {}, kConsentLook)), m_usage(new TextView({}, kNoteLook))
{
    setObjectName(u"ai-settings-page"_s);
    Panel *loginHint = noteCard(u"ai-login-hint"_s, u"로그인하면 AI 캡처 설정을 할 수 있어요."_s);

    QVBoxLayout *loadingColumn = nullptr;
    Panel *loading = card(u"ai-loading"_s, loadingColumn);
    loadingColumn->addWidget(new ProgressCircle(28, 2.4, &VeltoColors::accent), 0, Qt::AlignCenter);
    Panel *unavailable =
        noteCard(u"ai-unavailable"_s, u"AI 캡처를 지금은 쓸 수 없어요. 잠시 뒤에 다시 확인해 주세요."_s);

    QVBoxLayout *statusColumn = nullptr;
    Panel *status = card(u"ai-status"_s, statusColumn);
    // The row brings the card's inset itself, clear of the rounded corners its press tints.
    statusColumn->setContentsMargins(0, 4, 0, 16);
    m_consent->setObjectName(u"ai-consent-row"_s);
    m_consent->toggle()->setObjectName(u"ai-consent-switch"_s);
    m_consent->setSubtitles(u"동의했어요"_s, u"동의하면 캡처 등록을 쓸 수 있어요"_s);
    // Reports the state the user asked for. The page treats it as a request, since the stored
    // consent can differ until the change has gone through.
    connect(m_consent, &SwitchRow::switched, this, [this](bool wanted) { changeConsent(wanted); });
    statusColumn->addWidget(m_consent);
    // The status column has no side margins because of the row, so this wrapper brings the 16
    // pixels back for the divider and the usage text.
    auto *usage = new QWidget;
    auto *usageColumn = new QVBoxLayout(usage);
    usageColumn->setContentsMargins(16, 0, 16, 0);
    usageColumn->setSpacing(0);
    // The line sits in the middle of 20 pixels, the row's bottom inset above it.
    usageColumn->addWidget(new DividerLine(Qt::Horizontal, {.onPage = false}));
    // The row's bottom margin of 10 above and these 9 below leave 1 of the 20 pixels for the line
    // itself.
    usageColumn->addSpacing(9);
    m_usage->setObjectName(u"ai-usage"_s);
    m_usage->setWrapped(true);
    usageColumn->addWidget(m_usage);
    statusColumn->addWidget(usage);

    // Holds the three state cards and the privacy card, so that one setVisible in the watch hides
    // them all when there is no service.
    auto *settings = new QWidget;
    settings->setObjectName(u"ai-settings"_s);
    auto *settingsColumn = new QVBoxLayout(settings);
    settingsColumn->setContentsMargins(0, 0, 0, 0);
    settingsColumn->setSpacing(0);
    // Hidden widgets take no room in a box layout, so whichever of these three cards is visible
    // sits at the top, with the 14 pixels and the privacy notes right below it.
    settingsColumn->addWidget(loading);
    settingsColumn->addWidget(unavailable);
    settingsColumn->addWidget(status);
    settingsColumn->addSpacing(14);
    settingsColumn->addWidget(privacyCard());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(loginHint);
    column->addWidget(settings);

    // The cards that are not members are captured as pointers. They are children of this page and
    // so live as long as it does.
    container.watcher(this)->watchAll(
        captureServiceProvider, captureStatusProvider,
        [this, loginHint, settings, loading, unavailable, status](const std::shared_ptr<CaptureService> &service,
                                                                  const state::AsyncValue<CaptureStatus> &fetched) {
            loginHint->setVisible(!service);
            settings->setVisible(service != nullptr);
            // While the status is fetched again the card keeps the one before.
            const bool failed = fetched.hasError();
            // The three conditions exclude each other and leave no gap: an error shows the
            // unavailable card even if an older value is at hand, a value without an error shows
            // the status, and neither of them shows the spinner.
            loading->setVisible(!failed && !fetched.hasValue());
            unavailable->setVisible(failed);
            status->setVisible(!failed && fetched.hasValue());
            // latest() is dereferenced below, which needs a value. In the other states the row and
            // the usage text keep what they had, out of sight.
            if (failed || !fetched.hasValue())
                return;
            const CaptureStatus &shown = *fetched.latest();
            m_consent->setOn(shown.consented);
            m_usage->setText(usageText(shown));
        });
}

QString AiSettingsBody::usageText(const CaptureStatus &status)
{
    // Each arg() fills the lowest marker left: %1 the used count, %2 the limit, %3 the rest. The
    // values are plain numbers, so none can bring in a new marker.
    return u"오늘 %1/%2장 사용 · %3장 남았어요"_s.arg(status.used).arg(status.dailyLimit).arg(status.remaining());
}

// Takes the busy hold, then awaits the change. A call that gets no hold ends without sending
// anything.
ScreenAction AiSettingsBody::changeConsent(bool agree)
{
    // The hold is a local of the coroutine, so it lives in its frame across the co_await and is
    // released when the action ends, by an exception too.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    // The switch moves when the stored consent has been fetched again; a failure shows in the bar.
    co_await changeCaptureConsent(m_container, agree);
}

} // namespace velto
