#pragma once

// The files that tessel_add_resources compiles into a program.

#include <cstdint>
#include <span>

namespace platform {

struct Resource {
    std::uint32_t number;
    std::span<const std::uint8_t> bytes;
};

/// All of them. The source that tessel_add_resources writes defines this.
std::span<const Resource> ProgramResources();

/// The bytes of a resource; none if the program has no such number.
std::span<const std::uint8_t> FindResource(std::uint32_t number);

} // namespace platform
