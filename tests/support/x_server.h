#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

struct xcb_connection_t;

/// A private Xvfb of 1024 x 768 with a window manager in its stock configuration, on a display
/// number that is free. While it lives, DISPLAY names it for this process and those it starts. Any
/// number of tests may each have one.
///
/// Unlike the framework's, these coordinates are X's own: from the upper left, y downward.
class XServer {
public:
    /// The window that a program made, without the window manager's frame. 0 is none.
    using Window = std::uint32_t;

    struct Area {
        int x;
        int y;
        int width;
        int height;

        friend bool operator==(const Area&, const Area&) = default;
    };

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels; ///< 0x00RRGGBB, the top row first

        std::uint32_t At(int x, int y) const { return pixels.at(y * width + x); }
        friend bool operator==(const Picture&, const Picture&) = default;
    };

    enum class Desktop {
        Openbox,
        Xfwm4,
        Icewm,
        Bare,    ///< no window manager
        Running, ///< no private server either: whatever DISPLAY names
    };

    /// Returns once the window manager manages windows. If it cannot get there it says why and
    /// aborts, as no test could go on.
    explicit XServer(Desktop desktop, int depth = 24, const std::vector<std::string>& options = {});
    explicit XServer(int depth = 24) : XServer(Desktop::Openbox, depth) {}
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    /// Ends the server under its clients. Nothing else may be asked of this object afterwards.
    void Kill();

    /// Stops the window manager in its tracks, or lets it go on.
    void FreezeManager(bool frozen);

    /// Waits until the window manager has read all that the server has sent it so far.
    bool AwaitManager() const;

    /// The managed windows, from the back to the front.
    std::vector<Window> Windows() const;

    /// The windows that have a title, managed or not, in the order in which the server has them.
    std::vector<Window> Stacking(Window parent = 0) const;

    std::string Title(Window window) const;
    Window Find(const std::string& title) const;

    /// Waits until a window of that title is on the screen; 0 if none comes.
    Window Await(const std::string& title) const;

    bool IsViewable(Window window) const;
    Window Focus() const;
    Window Root() const { return root_; }

    /// On the screen. All 0 for a window that is gone.
    Area Geometry(Window window) const;

    /// Empty unless the window is viewable and wholly on the screen. What other windows cover of it
    /// is undefined.
    Picture Pixels(Window window) const;

    /// A property made of 32-bit numbers; empty if the window lacks it.
    std::vector<std::uint32_t> Numbers(Window window, const std::string& property) const;

    /// Whether the window's _NET_WM_STATE holds the atom of that name.
    bool HasState(Window window, const std::string& state) const;

    /// Runs xdotool with these blank-separated arguments to its end, and tells whether it
    /// succeeded.
    bool Xdotool(const std::string& arguments) const;

    /// Raises the window and waits until it has the focus.
    bool Activate(Window window) const;

    /// Real input, each after Activate. The buttons count from the left; the keys have xdotool's
    /// names, such as "Escape" or "ctrl+a".
    bool Click(Window window, int x, int y, int button = 1) const;
    bool Key(Window window, const std::string& keys) const;
    bool PressClose(Window window) const;

private:
    std::uint32_t Atom(const std::string& name) const;
    std::string Property(Window window, const std::string& property) const;
    void StartServer(int depth, const std::vector<std::string>& options);
    void StartManager(Desktop desktop);
    bool AwaitManagement();

    TempFolder home_;
    std::optional<Process> server_;
    std::optional<Process> bus_;
    std::optional<Process> manager_;
    std::optional<std::string> formerDisplay_;
    xcb_connection_t* xcb_ = nullptr;
    Window root_ = 0;
};
