// A stand-in application library: it leaves a mark in the working folder as soon as it is loaded
// and refuses to start, so a test sees whether, and from where, a host loaded it.

#include <cstdio>

namespace {

[[gnu::constructor]] void markLoaded()
{
    if (std::FILE *mark = std::fopen("planted-app-loaded", "w"))
        std::fclose(mark);
}

} // namespace

extern "C" [[gnu::visibility("default")]] int veltoAppMain(void *)
{
    return 1;
}
