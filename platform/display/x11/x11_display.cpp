#include "platform/display/x11/x11_display.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/display/poll.h"
#include "platform/display/x11/event_reader.h"
#include "platform/display/x11/xkb.h"
#include "platform/win.h"

namespace platform::x11 {
namespace {

constexpr int kLargestSide = 10'000;

std::int16_t BellValue(ULONG value) {
    // To the bell, 0 means its default.
    return static_cast<std::int16_t>(
        std::clamp<ULONG>(value, 1, std::numeric_limits<std::int16_t>::max()));
}

// Every call flushes: the program may be busy for long before it next waits.
class X11Display : public Display {
public:
    explicit X11Display(std::unique_ptr<Connection> connection)
        : connection_(std::move(connection)), reader_(*connection_, windows_) {}

    Box Screen() const override { return connection_->Screen(); }
    int LargestSide() const override { return kLargestSide; }
    Milliseconds Now() const override { return MonotonicTime(); }
    std::optional<Event> NextEvent() override { return reader_.Next(); }
    bool IsLost() const override { return connection_->IsLost(); }

    void Update(HWND window, const TopLevel& wanted) override {
        NativeWindow& native = windows_.try_emplace(window, *connection_, window).first->second;
        native.Update(wanted, IdOf(wanted.owner));
        Flush();
    }

    void Remove(HWND window) override {
        windows_.erase(window);
        Flush();
    }

    void Restack(HWND window, HWND behind) override {
        const xcb_window_t sibling = IdOf(behind);
        if (behind == HWND_TOP)
            windows_.at(window).Restack(XCB_STACK_MODE_ABOVE, XCB_NONE);
        else if (behind == HWND_BOTTOM || sibling != XCB_NONE)
            windows_.at(window).Restack(XCB_STACK_MODE_BELOW, sibling);
        Flush();
    }

    void Present(HWND window, const Surface& surface, const Box& box) override {
        windows_.at(window).Present(surface, box);
        Flush();
    }

    void Beep(ULONG hertz, ULONG milliseconds) override {
        xcb_xkb_bell(connection_->Xcb(), XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_ID_DFLT_XI_CLASS,
                     XCB_XKB_ID_DFLT_XI_ID, 0, false, false, BellValue(hertz),
                     BellValue(milliseconds), XCB_ATOM_NONE, XCB_NONE);
        Flush();
    }

    POINTL PointerPosition() override {
        const auto pointer = connection_->QueryPointer();
        return pointer ? POINTL{pointer->root_x, Screen().top - 1 - pointer->root_y} : POINTL{};
    }

    bool Wait(std::span<const int> files, std::optional<Milliseconds> timeout) override {
        Flush();
        if (IsLost() || reader_.HasBacklog())
            return true;
        std::vector<int> watched(files.begin(), files.end());
        watched.push_back(xcb_get_file_descriptor(connection_->Xcb()));
        AwaitReadable(watched, timeout);
        return true;
    }

private:
    void Flush() { xcb_flush(connection_->Xcb()); }

    xcb_window_t IdOf(HWND window) const {
        const auto found = windows_.find(window);
        return found == windows_.end() ? XCB_NONE : found->second.Id();
    }

    std::unique_ptr<Connection> connection_;
    NativeWindows windows_;
    EventReader reader_;
};

} // namespace
} // namespace platform::x11

std::unique_ptr<platform::Display> platform::OpenX11Display() {
    auto connection = x11::Connection::Open();
    return connection ? std::make_unique<x11::X11Display>(std::move(connection)) : nullptr;
}
