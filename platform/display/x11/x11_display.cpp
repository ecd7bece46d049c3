/*
 * Implements Display on an X connection. Window changes go to the Negotiation, which the
 * EventReader also uses while it turns X traffic into events. Update, Remove and Restack do not
 * flush here, so Commit must follow to send what they leave buffered. Wait sleeps until there is
 * something to read or a time limit passes.
 */
#include "platform/display/x11/x11_display.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

#include "platform/display/poll.h"
#include "platform/display/x11/event_reader.h"
#include "platform/display/x11/xkb.h"
#include "platform/win.h"

namespace platform::x11 {
namespace {

constexpr int kLargestSide = 10'000;

// Keeps the value within 1 to 32767 before narrowing it: 0 becomes 1 and 40000 becomes 32767.
std::int16_t BellValue(ULONG value) {
    // To the bell, 0 means its default.
    return static_cast<std::int16_t>(
        std::clamp<ULONG>(value, 1, std::numeric_limits<std::int16_t>::max()));
}

// Requests are flushed at once: the program may be busy for long before it next waits.
class X11Display : public Display {
public:
    explicit X11Display(std::unique_ptr<Connection> connection)
        : connection_(std::move(connection)), negotiation_(*connection_),
          reader_(*connection_, negotiation_) {}

    Box Screen() const override { return connection_->Screen(); }
    int LargestSide() const override { return kLargestSide; }
    bool RestoringActivates() const override { return true; }
    Milliseconds Now() const override { return MonotonicTime(); }
    bool IsLost() const override { return connection_->IsLost(); }

    void Update(HWND window, const TopLevel& wanted) override {
        negotiation_.Update(window, wanted);
    }

    void Remove(HWND window) override { negotiation_.Windows().erase(window); }
    void Restack(HWND window, HWND behind) override { negotiation_.Restack(window, behind); }

    void Commit() override {
        negotiation_.Commit();
        Flush();
    }

    void Present(HWND window, const Surface& surface, const Box& box) override {
        negotiation_.Windows().at(window).Present(surface, box);
        Flush();
    }

    // Flushes even when there is no event, since requests may have been made while reading.
    std::optional<Event> NextEvent() override {
        const std::optional<Event> event = reader_.Next();
        Flush();
        return event;
    }

    // The first 0 is the volume relative to the keyboard's base volume. The sound is not forced,
    // so a bell that the user has switched off stays silent.
    void Beep(ULONG hertz, ULONG milliseconds) override {
        xcb_xkb_bell(connection_->Xcb(), XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_ID_DFLT_XI_CLASS,
                     XCB_XKB_ID_DFLT_XI_ID, 0, false, false, BellValue(hertz),
                     BellValue(milliseconds), XCB_ATOM_NONE, XCB_NONE);
        Flush();
    }

    // Converts the pointer's pixel as a box of 1 x 1 and gives its lower left corner, or (0, 0) if
    // the query fails.
    POINTL PointerPosition() override {
        const auto pointer = connection_->QueryPointer();
        if (!pointer)
            return {};
        const Box pixel = connection_->FromRoot({pointer->root_x, pointer->root_y, 1, 1});
        return {pixel.left, pixel.bottom};
    }

    bool Wait(std::span<const int> files, std::optional<Milliseconds> timeout) override {
        Flush();
        // Events in the backlog have already left the socket, so waiting for it to become readable
        // could miss them.
        if (IsLost() || reader_.HasBacklog())
            return true;
        // The nearer limit wins: at 1000 with a deadline of 1050, a timeout of 200 shrinks to 50,
        // and so does none at all.
        if (const std::optional<Milliseconds> deadline = negotiation_.Deadline())
            timeout = std::min(timeout.value_or(INT_MAX), *deadline - Now());
        std::vector<int> watched(files.begin(), files.end());
        watched.push_back(xcb_get_file_descriptor(connection_->Xcb()));
        AwaitReadable(watched, timeout);
        return true;
    }

private:
    void Flush() { xcb_flush(connection_->Xcb()); }

    // Must stay the first member: it is then made before the two that refer to it, and destroyed
    // after them.
    std::unique_ptr<Connection> connection_;
    Negotiation negotiation_;
    EventReader reader_;
};

} // namespace
} // namespace platform::x11

std::unique_ptr<platform::Display> platform::OpenX11Display() {
    auto connection = x11::Connection::Open();
    return connection ? std::make_unique<x11::X11Display>(std::move(connection)) : nullptr;
}
