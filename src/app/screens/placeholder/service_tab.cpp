/*
 * Keeps one child at a time in a layout without margins.
 */
#include "service_tab.h"

#include <QVBoxLayout>

namespace velto {

ServiceTab::ServiceTab(QWidget *parent) : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
}

void ServiceTab::showInstead(QWidget *next)
{
    if (m_shown != nullptr) {
        m_shown->hide();
        // Deferred, so the old child outlives the current call.
        m_shown->deleteLater();
    }
    m_shown = next;
    layout()->addWidget(next);
}

} // namespace velto
