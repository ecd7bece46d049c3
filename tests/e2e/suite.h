#pragma once

// The six programs, and the means to run them on a display of their own.

#include <ostream>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "tests/demos/offscreen.h"
#include "tests/support/x_server.h"

struct Program {
    const char* name;
    const char* title;
    void (*paint)(const Offscreen& artwork); ///< What it shows at first.
    bool hasBackground;
};

inline void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

/// Showcase, and then the programs of its buttons from the top down.
extern const Program kPrograms[6];
inline const Program& kShowcase = kPrograms[0];
inline const Program& kShapedemo = kPrograms[1];
inline const Program& kGlyphdemo = kPrograms[5];
inline constexpr std::span<const Program> kLaunched(kPrograms + 1, 5);
inline constexpr std::span<const Program> kSamples(kPrograms + 2, 4);

/// Starts the program in a folder, by default its own.
Process Start(const Program& program, const std::string& folder = PROGRAM_FOLDER,
              const std::vector<std::string>& environment = {});

/// Waits for the end: status 0, and nothing printed. A sanitizer's report would be both.
void ExpectCleanEnd(Process& process);

/// Those that have ended count until they are reaped.
int CountChildren(const Process& parent);

/// Every wait is for a condition, and fails only after a very long time.
class OnDisplay : public testing::Test {
protected:
    using Window = XServer::Window;

    Ink InkOf(const Program& program) const;

    /// Waits until the program's window is in front and shows its content; 0 if it never does.
    Window AwaitContent(const Program& program) const;

    /// Waits until the area of the window shows this ink, and no other.
    bool Shows(Window window, const Ink& ink, const mRect& area) const;

    /// Waits until the program has dealt with all input so far. False if it ends instead.
    bool OutlivesItsInput(const Program& program, Process& process) const;

    XServer server;
    Offscreen offscreen;
};
