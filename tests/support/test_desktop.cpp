/*
 * Plays the user of a display held in memory. The helpers turn a window and a point in its
 * coordinates into desktop coordinates and the display's own window, and hand the display an
 * event; RunUntilIdle then lets the message loop work through what is queued. The same display
 * answers State and PixelAt, so a test acts, runs the loop and looks.
 */
#include "tests/support/test_desktop.h"

#include <algorithm>

#include "platform/win/testing.h"

using namespace platform;

namespace {

// A display has 16 bits for a coordinate.
int Short(int value) {
    // Clamps instead of wrapping: 40000 becomes 32767, where a plain cast to 16 bits would give
    // -25536.
    return std::clamp<int>(value, INT16_MIN, INT16_MAX);
}

} // namespace

TestDesktop::TestDesktop(int width, int height) : display_(width, height) {
    UseDisplay(&display_);
}

TestDesktop::~TestDesktop() {
    // The session ends first, while the display is still in place for it.
    if (CurrentAnchor())
        WinTerminate(CurrentAnchor());
    UseDisplay(nullptr);
}

bool TestDesktop::RunUntilIdle() {
    const int idleBefore = display_.IdleCount();
    QMSG message{};
    while (WinGetMsg(CurrentAnchor(), &message, NULLHANDLE, 0, 0))
        WinDispatchMsg(CurrentAnchor(), &message);
    // WinGetMsg returns false for WM_QUIT, for an error and for an empty desktop. Only the last
    // raises the idle count.
    return message.msg != WM_QUIT && display_.IdleCount() > idleBefore;
}

bool TestDesktop::RunUntilProgramsEnd() {
    display_.SetWaitsForPrograms(true);
    const bool idle = RunUntilIdle();
    // Switched back so that a later RunUntilIdle does not wait for programs.
    display_.SetWaitsForPrograms(false);
    return idle;
}

void TestDesktop::MovePointer(HWND window, POINTL point) {
    WinMapWindowPoints(window, HWND_DESKTOP, &point, 1);
    display_.MovePointer(point);
}

void TestDesktop::Click(HWND window, POINTL point, USHORT button) {
    MovePointer(window, point);
    Press(button);
    Release(button);
}

void TestDesktop::Type(USHORT key, char32_t character) {
    KeyDown(key, character);
    KeyUp(key, character);
}

void TestDesktop::PressClose(HWND window) {
    display_.Inject(CloseEvent{DisplayWindowOf(window)});
}

void TestDesktop::SetFocused(HWND window, bool focused) {
    display_.Inject(FocusEvent{DisplayWindowOf(window), focused});
}

void TestDesktop::ResizeClient(HWND window, int width, int height) {
    const Box& area = State(window).area;
    // The lower left corner stays where it is, so a change of height moves the top edge.
    const Box resized = Box{0, 0, Short(width), Short(height)}.Translated(area.left, area.bottom);
    display_.Inject(PlaceEvent{DisplayWindowOf(window), resized});
}

void TestDesktop::Drag(HWND window, int dx, int dy) {
    display_.Inject(
        PlaceEvent{DisplayWindowOf(window), State(window).area.Translated(Short(dx), Short(dy))});
}

const TopLevel& TestDesktop::State(HWND window) const {
    // Static, because the caller gets a reference, also for a window that the display does not
    // know.
    static const TopLevel none;
    const MemoryDisplay::Window* found = display_.Find(DisplayWindowOf(window));
    return found ? found->state : none;
}

Pixel TestDesktop::PixelAt(HWND window, POINTL point) const {
    const MemoryDisplay::Window* found = display_.Find(DisplayWindowOf(window));
    if (!found || !found->state.shown)
        return kNoPixel;
    const Box& area = found->state.area;
    // The pixels belong to the window on the desktop, which may be an ancestor of the given one,
    // so the point goes by way of desktop coordinates. With the area's bottom at 60, a desktop y
    // of 65 reads row 5.
    WinMapWindowPoints(window, HWND_DESKTOP, &point, 1);
    if (!area.Contains(point.x, point.y))
        return kNoPixel;
    return found->pixels.Row(point.y - area.bottom)[point.x - area.left];
}

void TestDesktop::SetKey(bool down, USHORT key, char32_t character) {
    display_.Inject(KeyEvent{NULLHANDLE, down, key, character, static_cast<ULONG>(display_.Now())});
}
