/*
 * Collects what one computation acquires, namely edges, clean-ups, subscriptions and a context
 * object, and releases it all in end(). A watch goes through pull(), which checks that the
 * computation is current and gets the node from the graph, and then through depend(), which links
 * an edge to it. After end() the object may live on in a suspended computation, but its calls into
 * the graph throw.
 */
#include "state/ref.h"

#include <QtDebug>

#include <algorithm>

namespace velto::state {

Ref::Ref(detail::Graph &graph, detail::NodeBase &node) : m_container(&graph), m_node(&node), m_name(node.name()) {}

Ref::~Ref() = default;

void Ref::invalidate(const ProviderBase &provider)
{
    requireCurrent();
    m_container->invalidate(provider.definition());
}

void Ref::invalidateSelf()
{
    requireCurrent();
    m_container->invalidate(*m_node);
}

void Ref::onDispose(std::function<void()> callback)
{
    // Too late to wait for the end: clean up now.
    if (!m_current) {
        callback();
        return;
    }
    m_disposers.push_back(std::move(callback));
}

QObject *Ref::context()
{
    requireCurrent();
    if (!m_context)
        m_context = std::make_unique<QObject>();
    return m_context.get();
}

Scheduler &Ref::scheduler() const
{
    requireCurrent();
    return m_container->scheduler();
}

void Ref::requireCurrent() const
{
    if (!m_current)
        throw OutdatedComputation(std::string("state provider computation is outdated: ") + m_name);
}

detail::NodeBase &Ref::pull(const detail::DefinitionBase &definition)
{
    requireCurrent();
    return m_container->fresh(definition);
}

bool Ref::dependsPlainlyOn(const detail::NodeBase &source) const
{
    // An edge with an `accepts` filter does not count, since it may ignore changes that a plain
    // watch must see.
    return std::ranges::any_of(m_edges,
                               [&source](const auto &edge) { return edge->source == &source && !edge->accepts; });
}

detail::Edge &Ref::depend(detail::NodeBase &source)
{
    // Each edge has its own allocation because the graph and the caller hold references to it,
    // which must survive growth of the vector.
    m_edges.push_back(std::make_unique<detail::Edge>(detail::Edge{.source = &source, .dependent = m_node}));
    m_container->link(*m_edges.back());
    return *m_edges.back();
}

void Ref::noteFailure(std::exception_ptr failure)
{
    if (failure)
        m_seenFailures.push_back(std::move(failure));
}

void Ref::end()
{
    // A second call does nothing. Clearing the flag first also means that a clean-up which
    // registers another one gets it run at once instead of adding to a list already taken.
    if (!std::exchange(m_current, false))
        return;
    for (const std::function<void()> &callback : std::exchange(m_disposers, {})) {
        // One faulty clean-up must not keep the others from running.
        try {
            callback();
        } catch (const std::exception &error) {
            qWarning("onDispose of %s failed: %s", m_name, error.what());
        } catch (...) {
            qWarning("onDispose of %s failed", m_name);
        }
    }
    m_subscriptions.clear();
    for (const std::unique_ptr<detail::Edge> &edge : m_edges)
        m_container->unlink(*edge);
    m_edges.clear();
    // Goes last, so objects owned by the context still exist while the clean-ups run.
    m_context.reset();
}

std::vector<detail::NodeBase *> Ref::sources() const
{
    std::vector<detail::NodeBase *> result;
    result.reserve(m_edges.size());
    for (const std::unique_ptr<detail::Edge> &edge : m_edges)
        result.push_back(edge->source);
    return result;
}

bool Ref::sawFailure(const std::exception_ptr &failure) const
{
    // Exception pointers compare by identity: a separate exception with the same type and text
    // does not match.
    return std::ranges::find(m_seenFailures, failure) != m_seenFailures.end();
}

} // namespace velto::state
