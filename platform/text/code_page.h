#pragma once

#include <cstdint>
#include <optional>

namespace platform {

enum class CodePage { UnitedStates, Multilingual, Western };
inline constexpr int kCodePageCount = 3;

std::optional<CodePage> FindCodePage(std::uint32_t number);
std::uint32_t NumberOf(CodePage page);

/// Control codes and unused ones stand for a blank.
char32_t ToUnicode(CodePage page, unsigned char code);

} // namespace platform
