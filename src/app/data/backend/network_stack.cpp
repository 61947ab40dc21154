/*
 * Fetches the network library's entry function, calls it once and gives every caller the same
 * stack.
 */
#include "network_stack.h"

#include "base/own_module.h"

#include <stdexcept>

namespace velto::backend {

namespace {

using StackEntry = const NetworkStack *(*)();

const NetworkStack &loadStack()
{
    QString error;
    const auto entry = reinterpret_cast<StackEntry>(
        ownModuleEntry(QStringLiteral(VELTO_NETWORK_LIBRARY), "velto_network_stack", error));
    if (entry == nullptr)
        throw std::runtime_error("The network library cannot be loaded: " + error.toStdString());
    return *entry();
}

} // namespace

const NetworkStack &networkStack()
{
    // If loadStack throws, the static stays uninitialised and the next call tries again.
    static const NetworkStack &stack = loadStack();
    return stack;
}

} // namespace velto::backend
