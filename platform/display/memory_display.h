#pragma once

#include <deque>
#include <vector>

#include "platform/display/display.h"

namespace platform {

/// A display in memory, for tests. Nothing happens on it but what the test injects, its clock
/// moves only when told to, and the message loop ends when there is nothing left to do.
class MemoryDisplay : public Display {
public:
    struct Window {
        HWND handle;
        TopLevel state;
        Surface pixels; ///< as presented
    };

    struct Tone {
        ULONG hertz;
        ULONG milliseconds;

        friend bool operator==(const Tone&, const Tone&) = default;
    };

    explicit MemoryDisplay(int width = 1024, int height = 768) : screen_{0, 0, width, height} {}

    /// Queues any event. Boxes keep within 16 signed bits, as those of a real display do.
    void Inject(const Event& event) { events_.push_back(event); }

    /// The pointer's events go to the window under it, or to the one in which a drag began.
    void MovePointer(POINTL onScreen);
    void SetButton(USHORT button, bool down);

    void Advance(Milliseconds time) { now_ += time; }
    void Disconnect() { lost_ = true; }

    /// Makes the message loop sleep while started programs run, where it would otherwise end.
    void SetWaitsForPrograms(bool waits) { waitsForPrograms_ = waits; }

    /// Null for a window that is not on the desktop.
    const Window* Find(HWND window) const;

    const std::vector<Tone>& Beeps() const { return beeps_; }

    /// How many boxes have been presented, and how often the message loop has run out of work.
    int PresentCount() const { return presentCount_; }
    int IdleCount() const { return idleCount_; }

    Box Screen() const override { return screen_; }
    int LargestSide() const override;
    bool RestoringActivates() const override { return false; }
    void Update(HWND window, const TopLevel& wanted) override;
    void Remove(HWND window) override;
    void Restack(HWND window, HWND behind) override;
    void Commit() override {}
    void Present(HWND window, const Surface& surface, const Box& box) override;
    void Beep(ULONG hertz, ULONG milliseconds) override { beeps_.push_back({hertz, milliseconds}); }
    POINTL PointerPosition() override { return pointer_; }
    Milliseconds Now() const override { return now_; }
    std::optional<Event> NextEvent() override;
    bool IsLost() const override { return lost_; }
    bool Wait(std::span<const int> files, std::optional<Milliseconds> timeout) override;

private:
    std::vector<Window>::iterator Locate(HWND window);
    HWND WindowUnderPointer() const;
    void ReportPointer(PointerAction action, USHORT button);

    Box screen_;
    std::vector<Window> windows_; // from the front to the back
    std::deque<Event> events_;
    std::vector<Tone> beeps_;
    std::vector<USHORT> heldButtons_;
    HWND pointerWindow_ = NULLHANDLE;
    POINTL pointer_{};
    Milliseconds now_ = 1000;
    int presentCount_ = 0;
    int idleCount_ = 0;
    bool waitsForPrograms_ = false;
    bool lost_ = false;
};

} // namespace platform
