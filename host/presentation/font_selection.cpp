/*
 * Switches the current presentation space between its default font and a single logical font that
 * every selection reuses. Each mFntSelect notes the old font, releases its logical font and only
 * then makes the new one, because both use the same identifier.
 */
#include "host/presentation/font_manager.h"
#include "host/presentation/font_state.h"
#include "host/presentation/host_font.h"
#include "host/presentation/ps_state.h"

using namespace detail;

namespace {

#ifdef TESSEL_RESET_CHAR_BOX
constexpr bool kResetsCharBox = true;
#else
constexpr bool kResetsCharBox = false;
#endif

bool IsDefault(const mFontDesc* font) {
    return !font || font == &DefaultFont();
}

// Whether there was a logical font to release.
bool ReleaseCurrent() {
    if (IsDefault(currentText.font))
        return false;
    // The set must not be in use when it is deleted, so the default one is chosen first.
    GpiSetCharSet(mPsState.hps, LCID_DEFAULT);
    GpiDeleteSetId(mPsState.hps, kLogicalFont);
    return true;
}

// Whether a logical font was made for it.
bool MakeCurrent(mFontDesc* font) {
    currentText.font = font ? font : &DefaultFont();
    if (IsDefault(font) ||
        !GpiCreateLogFont(mPsState.hps, nullptr, kLogicalFont, mFntHostAttrs(font)))
        return false;
    GpiSetCharSet(mPsState.hps, kLogicalFont);
    return true;
}

} // namespace

mFontDesc* mFntSelect(mFontDesc* font) {
    mFontDesc* previous = currentText.font;
    ReleaseCurrent();
    MakeCurrent(font);
    if (kResetsCharBox)
        ApplyCharBox(defaultText.charBox);
    return previous;
}

mFontDesc* mFntSelect(mFontDesc* font, const mSize& box) {
    mFontDesc* previous = currentText.font;
    // ReleaseCurrent stands first so that it runs whatever kResetsCharBox is.
    if (ReleaseCurrent() && kResetsCharBox)
        ApplyCharBox(defaultText.charBox);
    if (MakeCurrent(font))
        mFntSetCharBox(box);
    return previous;
}
