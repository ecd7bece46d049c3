/*
 * Converts text between the Multilingual code page and Unicode, one character at a time.
 */
#include "platform/win/characters.h"

#include <climits>

#include "platform/text/code_page.h"

namespace platform {
namespace {

constexpr CodePage kCodePage = CodePage::Multilingual;
constexpr char32_t kFirstBeyondAscii = 0x80;

} // namespace

std::u32string ToUnicode(std::string_view text) {
    std::u32string result;
    for (const char c : text)
        result += ToUnicode(kCodePage, c);
    return result;
}

BYTE FromUnicode(char32_t character) {
    if (character < kFirstBeyondAscii)
        return character;
    // Searches the upper half by converting each code forward; the lowest match wins, and no match
    // gives 0.
    for (unsigned code = kFirstBeyondAscii; code <= UCHAR_MAX; ++code) {
        if (ToUnicode(kCodePage, code) == character)
            return code;
    }
    return 0;
}

} // namespace platform
