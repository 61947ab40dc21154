#include "qt_http_link.h"
#include "qt_web_socket_link.h"

namespace velto::backend {

namespace {

class QtNetworkStack final : public NetworkStack
{
public:
    [[nodiscard]] std::unique_ptr<HttpLink> httpLink() const override { return std::make_unique<QtHttpLink>(); }
    [[nodiscard]] std::unique_ptr<WebSocketLink> webSocketLink(WebSocketLink::Handlers handlers) const override
    {
        return std::make_unique<QtWebSocketLink>(std::move(handlers));
    }
};

} // namespace

} // namespace velto::backend

// The library's one export, which networkStack() looks up by this name.
extern "C" __attribute__((visibility("default"))) const velto::backend::NetworkStack *velto_network_stack()
{
    static const velto::backend::QtNetworkStack stack;
    return &stack;
}
