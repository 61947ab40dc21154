// Linked into the test executables of a sanitized build only.

extern "C" {

// GCC 12's runtime guesses the bounds of each dynamically loaded library's thread-local block from
// the header glibc 2.19 put before it; on this glibc the guess now and then reads garbage, and the
// leak check at exit then crashes scanning it. The blocks stay reachable through the thread's
// vector of them, so nothing is lost by not tracking them.
const char *__asan_default_options();
const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// OpenSSL, which Qt loads for its network classes, frees a thread's state in that thread's
// key destructors; a Qt worker thread that was waited for can still be running them when the check
// at exit stops the world.
const char *__lsan_default_suppressions();
const char *__lsan_default_suppressions()
{
    return "leak:libcrypto.so\n";
}

} // extern "C"
