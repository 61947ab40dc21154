#pragma once

#include "screens/shell/auth_gate.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace velto::test {

// Every view an authentication gate puts up, by key and in order, however briefly it stays: a
// view made and gone within one turn of the event loop is noted as much as one that stays. Notes
// from its making until it goes, across gates made meanwhile. The cross-fade's picture of the view
// left has no key and is not noted.
class GateViews final : public QObject
{
public:
    GateViews() { QCoreApplication::instance()->installEventFilter(this); }
    ~GateViews() override { QCoreApplication::instance()->removeEventFilter(this); }
    GateViews(const GateViews &) = delete;
    GateViews &operator=(const GateViews &) = delete;

    [[nodiscard]] const QStringList &keys() const { return m_keys; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<AuthGate *>(watched) != nullptr) {
            const QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType() && !child->objectName().isEmpty())
                m_keys.append(child->objectName());
        }
        return false;
    }

private:
    QStringList m_keys;
};

} // namespace velto::test
