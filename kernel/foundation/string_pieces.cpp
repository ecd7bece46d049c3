#include <algorithm>
#include <string_view>

#include "kernel/foundation/string_functions.h"
#include "kernel/foundation/text_view.h"

using detail::After;
using detail::Joined;
using detail::SkipSpace;
using detail::View;

namespace {

constexpr char kQuote = '"';
constexpr int kMalformed = -1;

/// Takes the next word off the front of rest; empty when there is none.
std::string_view TakeWord(std::string_view& rest) {
    rest = SkipSpace(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(detail::kWhiteSpace));
    rest.remove_prefix(word.size());
    return word;
}

/// Moves rest from one quoted item to where the next must begin; false when it is at no whole item.
bool SkipQuoted(std::string_view& rest) {
    const std::size_t closing = rest.find(kQuote, 1);
    if (!rest.starts_with(kQuote) || closing == std::string_view::npos)
        return false;
    rest = SkipSpace(rest.substr(closing + 1));
    if (rest.starts_with(','))
        rest = SkipSpace(rest.substr(1));
    return true;
}

char* CopyUpTo(std::string_view text, char end) {
    return Joined(text.substr(0, text.find(end)));
}

} // namespace

int mStrLen(const char* text) {
    return static_cast<int>(View(text).size());
}

int mCountNonSpace(const char* text) {
    return mStrLen(text) - static_cast<int>(std::ranges::count_if(View(text), detail::IsSpace));
}

int mCountTokens(const char* text, char c) {
    const std::string_view all = View(text);
    const auto separators = static_cast<int>(std::ranges::count(all, c));
    return all.empty() || all.ends_with(c) ? separators : separators + 1;
}

char* mToken(const char* text, int n, char c) {
    std::string_view rest = View(text);
    for (; n > 0 && !rest.empty(); --n)
        rest = After(After(rest, rest.find(c)), 1);
    return CopyUpTo(rest, c);
}

int mCountWords(const char* text) {
    int count = 0;
    for (std::string_view rest = View(text); !TakeWord(rest).empty();)
        ++count;
    return count;
}

char* mWord(const char* text, int n) {
    std::string_view rest = View(text);
    for (; n > 0 && !rest.empty(); --n)
        TakeWord(rest);
    return n == 0 ? Joined(TakeWord(rest)) : mNewEmpty();
}

int mCountQuoted(const char* text) {
    std::string_view rest = SkipSpace(View(text));
    int count = 0;
    while (SkipQuoted(rest))
        ++count;
    return rest.empty() ? count : kMalformed;
}

char* mQuotedItem(const char* text, int n) {
    std::string_view rest = SkipSpace(View(text));
    while (n > 0 && SkipQuoted(rest))
        --n;
    return n == 0 && rest.starts_with(kQuote) ? CopyUpTo(rest.substr(1), kQuote) : mNewEmpty();
}
