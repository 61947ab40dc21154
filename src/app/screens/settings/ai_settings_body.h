#pragma once

#include "models/capture_status.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

class Panel;
class SwitchRow;
class TextView;

// The capture analysis in the settings: the consent, switched only through the backend, today's use
// of the daily quota and the privacy notes. The switch shows the fetched status, never the wish.
class AiSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit AiSettingsBody(state::Container &container, QWidget *parent = nullptr);

    // "오늘 3/5장 사용 · 2장 남았어요".
    [[nodiscard]] static QString usageText(const CaptureStatus &status);

private:
    ScreenAction changeConsent(bool agree);

    state::Container &m_container;
    BusyFlag m_busy;
    SwitchRow *m_consent;
    TextView *m_usage;
};

} // namespace velto
