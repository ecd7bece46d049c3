/*
 * Times whole pictures from the demo programs and prints each as a multiple of a plain fill of the
 * client area. Registration and report walk the same list of pictures, so the names looked up in
 * the timings are those that were registered. The list is built on its first use, which also loads
 * the bitmaps, so the desktop must have started by then.
 */
#include "demos/shapedemo/pages.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/stage.h"
#include "bench/suites.h"
#include "demos/glyphdemo/painting.h"
#include "demos/shadedemo/painting.h"
#include "demos/tiledemo/painting.h"
#include "demos/typedemo/painting.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/palette.h"

namespace bench {
namespace {

constexpr mRect kClient(mSize(593, 370));
constexpr mRect kPanel(mSize(401, 334));
// In plain fills: if a fill takes 20 us, a picture may take 1000 us before its row is marked as
// missed.
constexpr double kLimit = 50;
constexpr char kPlainFill[] = "a plain fill";

// These go to mBmpLoadResource as numbers, so they must agree with the numbers of the bitmaps
// compiled into this program.
enum Resource { kBackground = 1, kSheet, kStrip };

struct Picture {
    std::string name;
    std::function<void()> paint;
};

void Clear(const mRect& area) {
    mGpiPaint(area, mClrBrush(mCLRGRAY5));
}

// Ends the run at a null, because the lambdas in Samples() keep the pointer and use it on each
// paint.
const mBitmap* Required(const mBitmap* bitmap) {
    if (!bitmap) {
        std::fputs("A bitmap of the programs is missing.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return bitmap;
}

const mBitmap* Load(Resource resource, const char* name) {
    mBmpLoadResource(resource, name);
    return Required(mBmpFind(name));
}

const mBitmap* LoadIcons() {
    // The file is sought beside the executable, so the current folder does not matter.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("SYS32.BMP");
    mBmpLoadIconStrip(file.c_str(), "icons", mClrRgb(mCLRGRAY5));
    return Required(mBmpFindIconStrip("icons"));
}

// Each with its background, as a paint message draws it.
std::vector<Picture> Samples() {
    // The captures are initialised while the list is built, which keeps the loading of bitmaps out
    // of the timed loops.
    return {
        {"shadedemo",
         [background = Load(kBackground, "background")] {
             mGpiBFill(kClient, *background, 0);
             shadedemo::Paint(kClient);
         }},
        {"typedemo",
         [] {
             Clear(kClient);
             typedemo::Paint(kClient);
         }},
        {"tiledemo",
         [sheet = Load(kSheet, "sheet"), strip = Load(kStrip, "strip")] {
             Clear(kClient);
             tiledemo::Paint(kClient, sheet, strip);
         }},
        {"glyphdemo",
         [icons = LoadIcons()] {
             Clear(kClient);
             glyphdemo::Paint(kClient, icons);
         }},
    };
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures = Samples();
    for (int page = 0; page < shapedemo::kPageCount; ++page) {
        // The page is captured by value, since the lambda runs after the loop has ended.
        pictures.push_back({"shapedemo, page " + std::to_string(page), [page] {
                                Clear(kPanel);
                                shapedemo::DrawPage(kPanel, page);
                            }});
    }
    return pictures;
}

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = AllPictures();
    return pictures;
}

void Measure(benchmark::State& state, const Picture& picture) {
    for ([[maybe_unused]] auto _ : state) {
        // The bracket opens and closes within the timed loop, for the plain fill as for the
        // pictures, so both sides of the quotient contain it.
        const OnStage stage;
        picture.paint();
    }
}

} // namespace

void RegisterPages() {
    benchmark::RegisterBenchmark(kPlainFill, Measure, Picture{kPlainFill, [] { Clear(kClient); }});
    for (const Picture& picture : Pictures())
        benchmark::RegisterBenchmark(picture.name.c_str(), Measure, picture);
}

void ReportPages(const Timings& timings) {
    const auto fill = timings.Microseconds(kPlainFill);
    // Without the fill there is nothing to divide by, so a filter that leaves it out drops the
    // whole table.
    if (!fill)
        return;
    std::printf(
        "\nWhole pictures, in plain fills of the client area (%.1f us). The limit is %.0f.\n\n"
        "| picture            |      us | fills |\n"
        "| ------------------ | ------: | ----: |\n",
        *fill, kLimit);
    for (const Picture& picture : Pictures()) {
        if (const auto time = timings.Microseconds(picture.name))
            std::printf("| %-18s | %7.1f | %5.1f |%s\n", picture.name.c_str(), *time, *time / *fill,
                        *time / *fill <= kLimit ? "" : " missed");
    }
}

} // namespace bench
