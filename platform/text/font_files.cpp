/*
 * Finds the font file for a typeface in two ways. UsualFontFile only puts a name together from the
 * build's folder and a table, while MatchFontFile asks Fontconfig, which takes longer but can find
 * a substitute. The matches for all typefaces are made together and kept as copied paths, so
 * nothing of Fontconfig's is needed afterwards.
 */
#include "platform/text/font_files.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <fontconfig/fontconfig.h>

#include "platform/base/lasting.h"

namespace platform {
namespace {

struct Names {
    const char* file;
    const char* pattern;
};

// In the order of Typeface.
constexpr Names kNames[kTypefaceCount] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans,sans\\-serif:outline=true"},
    {"LiberationSans-Bold.ttf", "Liberation Sans,sans\\-serif:bold:outline=true"},
    {"LiberationSerif-Regular.ttf", "Liberation Serif,serif:outline=true"},
    {"LiberationMono-Regular.ttf", "Liberation Mono,monospace:outline=true"},
};

constexpr std::string_view kUsualFolder = TESSEL_FONT_FOLDER;

using OwnedPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::optional<FontFile> Match(FcConfig* config, const char* name) {
    const OwnedPattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)),
                              FcPatternDestroy);
    // The configuration's rules must be applied before the defaults, and both before the match, as
    // Fontconfig fills in only what the pattern still leaves open.
    if (!wanted || !FcConfigSubstitute(config, wanted.get(), FcMatchPattern))
        return std::nullopt;
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const OwnedPattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // The path belongs to the found pattern, which is destroyed on return, so it is copied here.
    FontFile file{reinterpret_cast<const char*>(path)};
    // If the pattern has no index, the field keeps its zero, the first face of the file.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// Matches all typefaces at once, so that the configuration need not stay in memory.
struct Matches {
    Matches() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        // Without a configuration every entry stays empty, and callers get none for each typeface.
        if (!config)
            return;
        for (int i = 0; i < kTypefaceCount; ++i)
            files[i] = Match(config, kNames[i].pattern);
        FcConfigDestroy(config);
    }

    std::array<std::optional<FontFile>, kTypefaceCount> files;
};

} // namespace

std::optional<FontFile> UsualFontFile(Typeface typeface) {
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        // Being set is enough, even to an empty value.
        if (std::getenv(variable))
            return std::nullopt;
    }
    if (kUsualFolder.empty())
        return std::nullopt;
    return FontFile{std::string(kUsualFolder) + '/' + kNames[static_cast<int>(typeface)].file};
}

std::optional<FontFile> MatchFontFile(Typeface typeface) {
    return Lasting<Matches>().files[static_cast<int>(typeface)];
}

} // namespace platform
