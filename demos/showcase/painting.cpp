/*
 * Paints the parts of the launcher that are not controls: the introduction, the logo and the
 * groove round the client. The functions keep no state and draw at once, so the window handlers
 * call them at each repaint. LogoHeight serves the layout beforehand, and its fallback lets that
 * go on without a picture.
 */
#include "demos/showcase/painting.h"

#include "demos/common/page.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/palette.h"

namespace showcase {
namespace {

constexpr int kUsualLogoHeight = 150;

mTextLines IntroText("Tessel/ZD provides one of the best graphics APIs of any of\n"
                     "the small application frameworks.  Its 200 or so functions are\n"
                     "a cross-platform superset of what a window system draws by\n"
                     "itself.  They speak in the Kernel's own shapes, pens and\n"
                     "brushes, so your drawing code never sees the host.\n"
                     " \n"
                     "The Graphics API offers:\n"
                     "    - drawing and filling of some twenty vector primitives\n"
                     "    - two-tone framing, for raised and sunk shapes\n"
                     "    - texture fills and gradient fills\n"
                     "    - XOR drawing and bitmap copies, for animation\n"
                     "    - a Font Manager for raster and outline fonts\n"
                     "    - a Bitmap Manager for pictures and icons\n"
                     "    - outline fonts that scale to any size and turn to any angle\n"
                     " \n"
                     "Click one of the buttons on the right to see for yourself.\n");

} // namespace

void DrawIntroduction(const mRect& area) {
    demo::DrawTextPage(area, "The Tessel/ZD Graphics API", IntroText);
}

int LogoHeight(const mBitmap* logo) {
    return logo ? logo->format.height : kUsualLogoHeight;
}

void DrawLogo(const mRect& area, const mBitmap* logo) {
    // The point is the lower left corner of the area, since y1 is the bottom edge.
    if (logo)
        mBmpDraw(*logo, mPoint(area.x1, area.y1));
}

void DrawOutline(const mRect& client) {
    // The second frame lies one unit inside the first with the two colours swapped, so a light and
    // a dark line run side by side and look like a groove.
    mGpiFrame(client, mClrPen(mCLRGRAY5, mCLRGRAY1));
    mGpiFrame(client.Deflated(1), mClrPen(mCLRGRAY1, mCLRGRAY5));
}

} // namespace showcase
