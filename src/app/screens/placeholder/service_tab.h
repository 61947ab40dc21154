#pragma once

#include "placeholder_screen.h"
#include "state/state.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace velto {

// A tab that needs a service of the signed-in user: its screen, made anew for every service (so
// for every user), or, while there is none, what signing in would bring.
class ServiceTab : public QWidget
{
    Q_OBJECT

public:
    // The screen or the notice.
    [[nodiscard]] QWidget *shown() const { return m_shown; }

protected:
    template <typename Service>
    ServiceTab(state::Container &container, const state::Provider<std::shared_ptr<Service>> &service,
               std::function<QWidget *()> makeScreen, PlaceholderNotice notice, QWidget *parent = nullptr)
        : ServiceTab(parent)
    {
        container.watcher(this)->watch(service, [this, makeScreen = std::move(makeScreen),
                                                 notice = std::move(notice)](const std::shared_ptr<Service> &current) {
            showInstead(current ? makeScreen() : new PlaceholderScreen(notice));
        });
    }

private:
    explicit ServiceTab(QWidget *parent);
    void showInstead(QWidget *next);

    QWidget *m_shown = nullptr;
};

} // namespace velto
