#include "tests/support/changing_resource.h"

#include <vector>

#include "platform/system/resources.h"

namespace {

std::vector<std::uint8_t> held;
platform::Resource resource{kChangingResource, {}};

} // namespace

void SetChangingResource(std::string_view bytes) {
    // A block of just that size, so that the sanitizer sees any step beyond it.
    held = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    resource.bytes = held;
}

std::span<const platform::Resource> platform::ProgramResources() {
    return {&resource, 1};
}
