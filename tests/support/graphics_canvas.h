#pragma once

#include <string>

#include "host/presentation/drawing_bracket.h"
#include "host/presentation/drawing_surface.h"
#include "host/windows/session.h"
#include "kernel/foundation/string.h"
#include "platform/display/memory_display.h"
#include "platform/win.h"
#include "platform/win/testing.h"
#include "tests/support/canvas.h"

/// A session with the graphics started, on a display of 1024 x 768 in memory.
class GraphicsSession {
public:
    GraphicsSession() {
        platform::UseDisplay(&display_);
        mWinStartSession("test", 0);
        mPsInit(0);
    }
    GraphicsSession(const GraphicsSession&) = delete;
    GraphicsSession& operator=(const GraphicsSession&) = delete;
    ~GraphicsSession() {
        mPsTerm();
        mWinEndSession();
        platform::UseDisplay(nullptr);
    }

private:
    platform::MemoryDisplay display_;
};

/// Pixels that the Graphics API draws on for as long as they exist. There can be one at a time.
class Canvas : private GraphicsSession, public MemoryCanvas {
public:
    Canvas(int width, int height) : MemoryCanvas(width, height) { Begin(); }
    ~Canvas() { mPsEndDrawing(); }

    /// The picture that `draw` leaves on a cleared canvas, in a bracket of its own.
    template <class Draw>
    std::string PictureOf(Draw draw) {
        mPsEndDrawing();
        Begin();
        Clear();
        draw();
        return Picture();
    }

private:
    void Begin() { mPsBeginDrawing(HWND_DESKTOP, Space(), mPSCALLER); }
};
