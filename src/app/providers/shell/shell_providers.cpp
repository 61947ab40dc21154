#include "shell_providers.h"

namespace velto {

std::optional<NavTab> NavTabRequest::build(state::Ref &)
{
    return std::nullopt;
}

void NavTabRequest::request(NavTab tab)
{
    setState(tab);
}

void NavTabRequest::clear()
{
    setState(std::nullopt);
}

const state::NotifierHolder<NavTabRequest> navTabRequestProvider =
    state::notifierProvider<NavTabRequest>("navTabRequestProvider");

} // namespace velto
