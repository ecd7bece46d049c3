#include "platform/base/last_error.h"

#include <utility>

namespace platform {
namespace {

constinit std::uint32_t lastError = 0;

} // namespace

bool Fail(std::uint32_t code) {
    lastError = code;
    return false;
}

std::uint32_t TakeLastError() {
    return std::exchange(lastError, 0);
}

} // namespace platform
