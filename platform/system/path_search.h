#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The absolute name of the executable that WinStartApp takes `name` to mean.
std::optional<std::string> FindProgram(std::string_view name);

} // namespace platform
