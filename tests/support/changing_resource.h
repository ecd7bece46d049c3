#pragma once

// Gives a test program one resource, whose bytes it sets as it runs. Link test_changing_resource.

#include <string_view>

inline constexpr int kChangingResource = 7;

void SetChangingResource(std::string_view bytes);
