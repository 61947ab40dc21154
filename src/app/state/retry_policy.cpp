/*
 * Works out the wait between tries and sorts failures into those worth retrying and those that are
 * not.
 */
#include "state/retry_policy.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace velto::state {

namespace {

constexpr int kMaxRetries = 10;
constexpr std::chrono::milliseconds kFirstDelay{200};
constexpr std::chrono::milliseconds kLongestDelay{6400};

} // namespace

std::optional<std::chrono::milliseconds> retryDelay(int retriesSoFar)
{
    // Counts 0 to 9 get a wait; 10 or a negative count gets none, whereas backOffDelay() treats a
    // negative count as 0.
    if (retriesSoFar < 0 || retriesSoFar >= kMaxRetries)
        return std::nullopt;
    return backOffDelay(retriesSoFar);
}

std::chrono::milliseconds backOffDelay(int retriesSoFar)
{
    // Past six doublings the wait is capped anyway; stop shifting before it could overflow.
    const int doublings = std::clamp(retriesSoFar, 0, 6);
    // For example, 3 gives 200 * 8 = 1600 ms, 5 gives exactly 6400 ms, and 6 gives 12800 ms, cut
    // to 6400.
    return std::min(kFirstDelay * (1 << doublings), kLongestDelay);
}

bool isProgrammingError(std::exception_ptr error)
{
    if (!error)
        return false;
    try {
        // An exception_ptr does not reveal its type, so it is thrown again and matched; derived
        // types such as OutdatedComputation match too.
        std::rethrow_exception(error);
    } catch (const std::logic_error &) {
        return true;
    } catch (const std::bad_optional_access &) {
        return true;
    } catch (const std::bad_variant_access &) {
        return true;
    } catch (const std::bad_function_call &) {
        return true;
    } catch (const std::bad_cast &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace velto::state
