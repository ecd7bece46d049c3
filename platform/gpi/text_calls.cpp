// Character attributes, text boxes and text.

#include "platform/gpi/space.h"
#include "platform/text/draw_text.h"

using namespace platform;

namespace {

bool IsText(LONG length, const char* text) {
    // Empty text may come with a null pointer, as no character of it is read.
    return length == 0 || (length > 0 && text);
}

} // namespace

BOOL GpiSetCharBox(HPS hps, const SIZEF* box) {
    // The pointer itself serves as the validity flag. WithSpace skips the action when it is null,
    // so the dereference needs no check of its own. The other calls here that take a pointer rely
    // on the same.
    return WithSpace(hps, box, [&](Space& space) { space.text.box = *box; });
}

BOOL GpiQueryCharBox(HPS hps, SIZEF* box) {
    return WithSpace(hps, box, [&](Space& space) { *box = space.text.box; });
}

BOOL GpiSetCharAngle(HPS hps, const GRADIENTL* angle) {
    return WithSpace(hps, angle, [&](Space& space) { space.text.angle = *angle; });
}

BOOL GpiQueryCharAngle(HPS hps, GRADIENTL* angle) {
    return WithSpace(hps, angle, [&](Space& space) { *angle = space.text.angle; });
}

BOOL GpiSetCharDirection(HPS hps, LONG direction) {
    // The range test takes the direction codes to be consecutive, from CHDIRN_DEFAULT up to
    // CHDIRN_BOTTOMTOP.
    return WithSpace(hps, direction >= CHDIRN_DEFAULT && direction <= CHDIRN_BOTTOMTOP,
                     [&](Space& space) { space.text.direction = direction; });
}

LONG GpiQueryCharDirection(HPS hps) {
    const Space* space = FindSpace(hps);
    return space ? space->text.direction : GPI_ERROR;
}

BOOL GpiSetCharExtra(HPS hps, FIXED extra) {
    // Any FIXED value will do, so only the handle can make this fail.
    return WithSpace(hps, true, [&](Space& space) { space.text.extra = extra; });
}

BOOL GpiQueryCharExtra(HPS hps, FIXED* extra) {
    return WithSpace(hps, extra, [&](Space& space) { *extra = space.text.extra; });
}

BOOL GpiSetCharBreakExtra(HPS hps, FIXED extra) {
    return WithSpace(hps, true, [&](Space& space) { space.text.breakExtra = extra; });
}

BOOL GpiQueryTextBox(HPS hps, LONG length, const char* text, LONG count, POINTL* points) {
    return WithSpace(hps, IsText(length, text) && count >= 0 && points, [&](Space& space) {
        // Measuring draws nothing and leaves the current position alone, so this call is allowed
        // inside an area, unlike GpiCharString.
        const TextBox box = Layout(space.text.Style()).Measure(std::string_view(text, length));
        const Point corners[] = {box.startTop, box.startBottom, box.endTop, box.endBottom,
                                 box.next};
        // The caller's array is filled in the order of `corners`. A count of 3 gives startTop,
        // startBottom and endTop, while entries beyond TXTBOX_COUNT are left untouched. Saturated
        // brings each point into 32 bits.
        std::transform(corners, corners + std::min(count, TXTBOX_COUNT), points, Saturated);
    });
}

BOOL GpiCharString(HPS hps, LONG length, const char* text) {
    Space* space = FindSpaceOutsideArea(hps, IsText(length, text));
    if (!space)
        return false;
    const Point end = DrawText(space->CurrentTarget(), space->LineInk(), space->text.Style(),
                               space->figure.Position(), std::string_view(text, length));
    // The position moves to the end of the text, so a following string goes on from there. It is
    // first held to what a POINTL can express: an x of 2147483650 becomes 2147483647.
    space->figure.MoveTo(PointOf(Saturated(end)));
    return true;
}
