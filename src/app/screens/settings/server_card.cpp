#include "server_card.h"

#include "base/user_facing_error.h"
#include "providers/server/server_status_providers.h"
#include "state/state.h"
#include "widgets/buttons/text_button.h"
#include "widgets/icons/icon_view.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kIcon = 24;

constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kDetailLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

// Where the program's backend is configured: the build values or the environment variables of the
// same names.
const QString kNotConfiguredHint =
    u"빌드 값이나 환경 변수 VELTO_SUPABASE_URL 에 Project URL 을, VELTO_SUPABASE_KEY 에 Publishable key 를 넣어 "
    u"주세요"_s;

// Lines of a detail that comes from the server or a failure: enough to read, never the whole card.
constexpr int kForeignDetailLines = 4;

struct Shown {
    Icon icon;
    ThemeColor color;
    QString title;
    QString detail;
    bool retry = true;
    // The program's own hint, shown whole; other details are cut after a few lines.
    bool wholeDetail = false;
};

// The card shows a failed check in its own detail line, with its retry beside it.
[[nodiscard]] QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UserFacingError &error) {
        return error.message();
    } catch (const std::exception &) {
    }
    return u"상태를 확인하지 못했어요"_s;
}

[[nodiscard]] Shown shownFor(const state::AsyncValue<ServerStatus> &status)
{
    const QString failedTitle = u"서버에 연결하지 못했어요"_s;
    if (status.isLoading())
        return {Icon::sync, &VeltoColors::inkMuted, u"확인하는 중..."_s, {}, false};
    if (status.hasError())
        return {Icon::error, &AppColorScheme::error, failedTitle, failureText(status.error())};
    const ServerStatus &answer = *status.latest();
    switch (answer.kind) {
    case ServerStatusKind::ok:
        return {Icon::checkCircleFilled, &VeltoColors::positive, u"서버에 연결됐어요"_s, {}};
    case ServerStatusKind::notConfigured:
        return {Icon::settings, &VeltoColors::accent, u"Supabase 설정이 필요해요"_s, kNotConfiguredHint, true, true};
    case ServerStatusKind::failed:
        break;
    }
    return {Icon::error, &AppColorScheme::error, failedTitle, answer.detail};
}

} // namespace

ServerCard::ServerCard(state::Container &container, QWidget *parent)
    : QWidget(parent), m_title(new TextView({}, kTitleLook)), m_detail(new TextView({}, kDetailLook)),
      m_retry(new TextButton(u"다시 확인"_s, &VeltoColors::accent)), m_iconSlot(new QWidget)
{
    setObjectName(u"server-status-card"_s);
    m_title->setObjectName(u"server-status-title"_s);
    m_title->setWrapped(true);
    m_detail->setObjectName(u"server-status-detail"_s);
    m_retry->setObjectName(u"server-status-retry"_s);
    m_iconSlot->setFixedSize(kIcon, kIcon);
    auto *slot = new QHBoxLayout(m_iconSlot);
    slot->setContentsMargins(0, 0, 0, 0);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    auto *panel = new Panel({.fill = &AppColorScheme::surface, .radius = 16});
    m_row = new QHBoxLayout(panel);
    m_row->setContentsMargins(16, 12, 8, 12);
    m_row->setSpacing(12);
    m_row->addWidget(m_iconSlot);
    m_row->addLayout(texts, 1);
    m_row->addWidget(m_retry, 0, Qt::AlignVCenter);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(panel);

    connect(m_retry, &QAbstractButton::clicked, this, [&container] { recheckServer(container); });
    container.watcher(this)->watch(serverStatusProvider,
                                   [this](const state::AsyncValue<ServerStatus> &status) { showStatus(status); });
}

void ServerCard::showStatus(const state::AsyncValue<ServerStatus> &status)
{
    const Shown shown = shownFor(status);
    delete m_icon;
    m_icon = new IconView(shown.icon, kIcon, shown.color);
    m_icon->setObjectName(u"server-status-icon"_s);
    m_iconSlot->layout()->addWidget(m_icon);
    m_title->setText(shown.title);
    m_detail->setMaximumLines(shown.wholeDetail ? 0 : kForeignDetailLines);
    m_detail->setText(shown.detail);
    m_detail->setVisible(!shown.detail.isEmpty());
    // Beside a title alone the icon sits on its middle; above a detail, at the top by the title.
    m_row->setAlignment(m_iconSlot, shown.detail.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
    m_retry->setVisible(shown.retry);
}

} // namespace velto
