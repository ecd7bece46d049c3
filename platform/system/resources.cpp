#include "platform/system/resources.h"

namespace platform {

// Serves programs without resources. The linker prefers a program's own definition.
[[gnu::weak]] std::span<const Resource> ProgramResources() {
    return {};
}

std::span<const std::uint8_t> FindResource(std::uint32_t number) {
    for (const Resource& resource : ProgramResources()) {
        if (resource.number == number)
            return resource.bytes;
    }
    return {};
}

} // namespace platform
