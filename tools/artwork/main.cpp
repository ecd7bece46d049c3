// Draws the suite's bitmaps and icon strips. The build runs it; no picture is kept in the tree.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/artwork/bmp_file.h"
#include "tools/artwork/icons/strip.h"
#include "tools/artwork/pictures/backgrounds.h"
#include "tools/artwork/pictures/logo.h"
#include "tools/artwork/pictures/textures.h"

namespace artwork {
namespace {

// Reduces the canvas to a palette before writing it. A failure is reported here with its path, so
// callers need only pass the result on.
bool Save(const std::string& path, const Canvas& canvas, BmpKind kind = BmpKind::kPlain) {
    const bool written = WriteBmp(path, Quantise(canvas), kind);
    if (!written)
        std::fprintf(stderr, "tessel_artwork: cannot write %s\n", path.c_str());
    return written;
}

// The first picture that cannot be written ends the chain of &&: later ones are not even drawn,
// while files already written stay.
bool SavePictures(const std::string& folder) {
    return Save(folder + "/shapedemo_bkgnd.bmp", Facets(320, 200)) &&
           Save(folder + "/showcase_bkgnd.bmp", TumblingBlocks(320, 200)) &&
           Save(folder + "/showcase_logo.bmp", Logo()) &&
           Save(folder + "/shadedemo_bkgnd.bmp", Scales(326, 204)) &&
           Save(folder + "/tiledemo_txtr.bmp", TextureSheet()) &&
           Save(folder + "/tiledemo_cowl.bmp", TextureStrip());
}

// Both strips need kIconStrip; the pictures above rely on the default, kPlain.
bool SaveIcons(const std::string& folder) {
    return Save(folder + "/SYS32.BMP", IconStrip(32), BmpKind::kIconStrip) &&
           Save(folder + "/SYS16.BMP", IconStrip(16), BmpKind::kIconStrip);
}

} // namespace
} // namespace artwork

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tessel_artwork FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    // The icons are drawn only once all the pictures are saved, and any failure gives an exit
    // status that a build can stop on.
    return artwork::SavePictures(argv[1]) && artwork::SaveIcons(argv[1]) ? EXIT_SUCCESS
                                                                         : EXIT_FAILURE;
}
