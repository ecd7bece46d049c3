/*
 * Holds one error code: Fail overwrites it, and TakeLastError returns it and resets it to
 * ERR_NONE.
 */
#include "platform/base/last_error.h"

#include <utility>

namespace platform {
namespace {

constinit ERRORID lastError = ERR_NONE;

} // namespace

bool Fail(ERRORID code) {
    lastError = code;
    return false;
}

ERRORID TakeLastError() {
    return std::exchange(lastError, ERR_NONE);
}

} // namespace platform
