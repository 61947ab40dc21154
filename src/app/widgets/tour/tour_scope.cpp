#include "tour_scope.h"

#include "models/tour_registry.h"
#include "tour_mark.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace velto {

namespace {

// Rides on the scope's root, holding the registry for the views inside it.
class TourScope final : public QObject
{
public:
    TourScope(std::shared_ptr<TourRegistry> registry, QObject *root) : QObject(root), m_registry(std::move(registry)) {}

    [[nodiscard]] const std::shared_ptr<TourRegistry> &registry() const { return m_registry; }

private:
    std::shared_ptr<TourRegistry> m_registry;
};

[[nodiscard]] TourScope *scopeOn(const QWidget *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *scope = dynamic_cast<TourScope *>(child))
            return scope;
    }
    return nullptr;
}

} // namespace

void setTourScope(QWidget *root, std::shared_ptr<TourRegistry> registry)
{
    delete scopeOn(root);
    new TourScope(std::move(registry), root);
    // Views already shown inside register now rather than at their next showing.
    for (TourMark *mark : root->findChildren<TourMark *>())
        mark->refresh();
}

std::shared_ptr<TourRegistry> tourRegistryOf(const QWidget *widget)
{
    for (const QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
        if (const TourScope *scope = scopeOn(at))
            return scope->registry();
    }
    return nullptr;
}

} // namespace velto
