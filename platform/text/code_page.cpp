/*
 * Translates between code page numbers, CodePage values and Unicode by tables in memory. The
 * position of a table is the value of its CodePage, so a new page has to be added at the same
 * place in the enumeration and in the array, and counted in kCodePageCount.
 */
#include "platform/text/code_page.h"

#include <string_view>

namespace platform {
namespace {

constexpr unsigned char kFirstUpper = 128;
constexpr unsigned char kDelete = 127;

// The characters from 128 on. Below that all code pages are ASCII.
constexpr std::u16string_view kUpperUnitedStates = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                   u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                   u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                   u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr std::u16string_view kUpperMultilingual = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                                   u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                                   u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                                   u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
// The blanks at 129, 141, 143, 144 and 157 are codes without a character. They must stay, because
// a character's place in the string is its code less 128.
constexpr std::u16string_view kUpperWestern = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ"
                                              u"\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                                              u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                                              u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";

struct Table {
    std::uint32_t number;
    std::u16string_view upper;
};

// In the order of CodePage.
constexpr Table kTables[kCodePageCount] = {
    {437, kUpperUnitedStates}, {850, kUpperMultilingual}, {1252, kUpperWestern}};

} // namespace

std::optional<CodePage> FindCodePage(std::uint32_t number) {
    for (int i = 0; i < kCodePageCount; ++i) {
        if (kTables[i].number == number)
            return static_cast<CodePage>(i);
    }
    // Numbers without a table give none, so a CodePage obtained here is a valid index for the
    // other two functions.
    return std::nullopt;
}

std::uint32_t NumberOf(CodePage page) {
    return kTables[static_cast<int>(page)].number;
}

char32_t ToUnicode(CodePage page, unsigned char code) {
    // Each string has 128 characters of one unit, so no code runs past its end: 128 takes the
    // first and 255 the last.
    if (code >= kFirstUpper)
        return kTables[static_cast<int>(page)].upper[code - kFirstUpper];
    return code < ' ' || code == kDelete ? ' ' : code;
}

} // namespace platform
