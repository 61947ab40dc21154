#pragma once

#include "providers/server/server_status_providers.h"
#include "state/async_value.h"

#include <QWidget>

class QHBoxLayout;

namespace velto {

namespace state {
class Container;
} // namespace state

class IconView;
class TextButton;
class TextView;

// Whether the backend answers: an icon, a title and a detail line by the latest health check,
// with "다시 확인" except while a check runs.
class ServerCard : public QWidget
{
    Q_OBJECT

public:
    explicit ServerCard(state::Container &container, QWidget *parent = nullptr);

private:
    void showStatus(const state::AsyncValue<ServerStatus> &status);

    IconView *m_icon = nullptr;
    TextView *m_title;
    TextView *m_detail;
    TextButton *m_retry;
    QWidget *m_iconSlot;
    QHBoxLayout *m_row = nullptr;
};

} // namespace velto
