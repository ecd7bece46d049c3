/*
 * Gives a test an X display, by default a private Xvfb with a window manager, and inspects and
 * drives the windows on it from outside. The constructor goes from server to connection to
 * manager, each step needing the one before. Questions go over a single xcb connection and wait
 * for their replies, while input is sent by running xdotool. The programs and the window manager
 * act in their own time, so effects are polled for with WaitUntil. DISPLAY is changed for the
 * whole process, and the destructor puts it back.
 */
#include "tests/support/x_server.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "platform/display/x11/connection.h"

namespace {

using platform::x11::Reply;
using std::to_string;

// Limits the planes that Pixels asks for to the low 24 bits, so the top byte is 0 and pictures can
// be compared as plain numbers.
constexpr std::uint32_t kColorMask = 0xFFFFFF;

// Ends the whole test program if a step failed, after printing what the process wrote to standard
// error. The process is empty when the test uses a server that was already running.
void Require(bool done, const char* what, const std::optional<Process>& process) {
    if (done)
        return;
    std::fprintf(stderr, "%s did not start. Is it installed?\n%s", what,
                 process ? process->Errors().c_str() : "");
    std::abort();
}

// What a service prints when it is ready.
std::string AwaitFirstLine(const char* what, std::optional<Process>& process) {
    // Only the newline shows that the line is whole: a "1" read too early could be the start of
    // "12". The wait also stops if the service dies, and Require then reports its errors.
    WaitUntil([&] { return process->Output().ends_with('\n') || !process->IsRunning(); });
    const std::string output = process->Output();
    Require(output.ends_with('\n'), what, process);
    return output.substr(0, output.find('\n'));
}

// The window is created unmapped and 1 x 1. xcb only buffers the request, which goes out at the
// latest when a caller next waits for a reply.
xcb_window_t NewProbe(xcb_connection_t* xcb, xcb_window_t root) {
    const xcb_window_t probe = xcb_generate_id(xcb);
    xcb_create_window(xcb, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return probe;
}

// The caller of xcb must free a reply, so it gets an owner at once. It is null when the request
// failed, for instance because the window is gone, and the callers test for that.
template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply);
}

} // namespace

XServer::XServer(Desktop desktop, int depth, const std::vector<std::string>& options) {
    // Remembered before StartServer overwrites it. It stays empty if DISPLAY was not set, and the
    // destructor then unsets the variable again.
    if (const char* display = std::getenv("DISPLAY"))
        formerDisplay_ = display;
    if (desktop != Desktop::Running)
        StartServer(depth, options);
    // A null name makes xcb read DISPLAY, so StartServer must have set it by now.
    xcb_ = xcb_connect(nullptr, nullptr);
    Require(!xcb_connection_has_error(xcb_), "The X server", server_);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
    if (desktop != Desktop::Bare && desktop != Desktop::Running)
        StartManager(desktop);
}

XServer::~XServer() {
    xcb_disconnect(xcb_);
    Kill();
    if (formerDisplay_)
        setenv("DISPLAY", formerDisplay_->c_str(), true);
    else
        unsetenv("DISPLAY");
}

void XServer::Kill() {
    // Asked politely, openbox may not notice until its next event.
    if (manager_ && manager_->IsRunning())
        kill(manager_->Id(), SIGKILL);
    // The manager goes before the bus and the server that it uses. After the resets a second call,
    // such as the destructor's after a test's own, finds nothing to do.
    manager_.reset();
    bus_.reset();
    server_.reset();
}

void XServer::FreezeManager(bool frozen) {
    if (manager_)
        kill(manager_->Id(), frozen ? SIGSTOP : SIGCONT);
}

// It passes on the resizing of a window that is not mapped.
bool XServer::AwaitManager() const {
    constexpr std::uint32_t kWidth = 2;
    const Window probe = NewProbe(xcb_, root_);
    // The server does not resize the window itself but passes the request to the window manager as
    // an event. Events arrive in order, so once the width has gone from 1 to 2, the manager has
    // read all the earlier ones. With no manager the server resizes at once.
    xcb_configure_window(xcb_, probe, XCB_CONFIG_WINDOW_WIDTH, &kWidth);
    const bool read = WaitUntil([&] { return Geometry(probe).width == kWidth; });
    xcb_destroy_window(xcb_, probe);
    return read;
}

std::vector<XServer::Window> XServer::Windows() const {
    return Numbers(root_, "_NET_CLIENT_LIST_STACKING");
}

std::vector<XServer::Window> XServer::Stacking(Window parent) const {
    const auto tree =
        Own(xcb_query_tree_reply(xcb_, xcb_query_tree(xcb_, parent ? parent : root_), nullptr));
    std::vector<Window> titled;
    // There is no tree if the window has gone meanwhile, and the result is then empty.
    for (int i = 0; tree && i < tree->children_len; ++i) {
        const Window child = xcb_query_tree_children(tree.get())[i];
        // A child without a title, such as a frame put round a window, is searched in its turn.
        // One with a title is taken as it is and not looked into.
        std::ranges::copy(Title(child).empty() ? Stacking(child) : std::vector{child},
                          std::back_inserter(titled));
    }
    return titled;
}

std::string XServer::Title(Window window) const {
    return Property(window, "_NET_WM_NAME");
}

XServer::Window XServer::Find(const std::string& title) const {
    // Goes from the back to the front, so of several windows with the same title the rearmost is
    // found.
    for (const Window window : Windows()) {
        if (Title(window) == title)
            return window;
    }
    return 0;
}

XServer::Window XServer::Await(const std::string& title) const {
    Window window = 0;
    // Each try looks the title up anew. While there is none, Find gives 0, for which IsViewable is
    // false, so the wait goes on.
    return WaitUntil([&] { return IsViewable(window = Find(title)); }) ? window : 0;
}

bool XServer::IsViewable(Window window) const {
    const auto reply = Own(
        xcb_get_window_attributes_reply(xcb_, xcb_get_window_attributes(xcb_, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped, so a window in a frame not
    // yet shown does not count.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

XServer::Window XServer::Focus() const {
    const auto reply = Own(xcb_get_input_focus_reply(xcb_, xcb_get_input_focus(xcb_), nullptr));
    return reply ? reply->focus : 0;
}

XServer::Area XServer::Geometry(Window window) const {
    const auto size = Own(xcb_get_geometry_reply(xcb_, xcb_get_geometry(xcb_, window), nullptr));
    // A window's own position is relative to its parent, which may be a frame. Translating its
    // corner to the root gives the place on the screen: (5, 25) in a frame at (100, 100) is (105,
    // 125).
    const auto corner = Own(xcb_translate_coordinates_reply(
        xcb_, xcb_translate_coordinates(xcb_, window, root_, 0, 0), nullptr));
    return size && corner ? Area{corner->dst_x, corner->dst_y, size->width, size->height} : Area{};
}

XServer::Picture XServer::Pixels(Window window) const {
    const Area area = Geometry(window);
    const auto cookie = xcb_get_image(xcb_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, area.width,
                                      area.height, kColorMask);
    const auto image = Own(xcb_get_image_reply(xcb_, cookie, nullptr));
    if (!image)
        return {};
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    // The reply's length counts units of 4 bytes. With 32 bits to a pixel that is the number of
    // pixels: 20000 for 200 x 100.
    return {area.width, area.height, {pixels, pixels + image->length}};
}

std::vector<std::uint32_t> XServer::Numbers(Window window, const std::string& property) const {
    const std::string bytes = Property(window, property);
    // A rest of fewer than 4 bytes is dropped, so 10 bytes give 2 numbers.
    std::vector<std::uint32_t> numbers(bytes.size() / sizeof(std::uint32_t));
    bytes.copy(reinterpret_cast<char*>(numbers.data()), numbers.size() * sizeof(std::uint32_t));
    return numbers;
}

bool XServer::HasState(Window window, const std::string& state) const {
    return std::ranges::count(Numbers(window, "_NET_WM_STATE"), Atom(state)) > 0;
}

bool XServer::Xdotool(const std::string& arguments) const {
    // Split at blanks without a shell, so quotes have no effect and an argument cannot contain a
    // blank.
    std::istringstream words("xdotool " + arguments);
    // Wait gives 127 if xdotool cannot be run and nothing if it does not end. Both compare unequal
    // to 0.
    return Process({std::istream_iterator<std::string>(words), {}}).Wait() == 0;
}

bool XServer::Activate(Window window) const {
    const auto inFront = [&] {
        const std::vector<Window> windows = Windows();
        // Focus and stacking may change at different moments, so both must hold. A window with the
        // focus but still covered would lose a click to the one above it.
        return Focus() == window && !windows.empty() && windows.back() == window;
    };
    return inFront() || (Xdotool("windowactivate " + to_string(window)) && WaitUntil(inFront));
}

bool XServer::Click(Window window, int x, int y, int button) const {
    if (!Activate(window))
        return false;
    const Area area = Geometry(window);
    // Coordinates outside the window are passed on as they are. PressClose uses a negative y to
    // reach the title bar above it.
    return Xdotool("mousemove " + to_string(area.x + x) + ' ' + to_string(area.y + y) +
                   " click --delay 0 " + to_string(button));
}

bool XServer::Key(Window window, const std::string& keys) const {
    return Activate(window) && Xdotool("key " + keys);
}

// Openbox has the button at the right end of the title bar, and about as wide as that is high.
bool XServer::PressClose(Window window) const {
    // The property lists left, right, top and bottom. With a top of 24 and a window 200 wide, the
    // click goes to (188, -12).
    constexpr std::size_t kTopExtent = 2;
    const std::vector<std::uint32_t> extents = Numbers(window, "_NET_FRAME_EXTENTS");
    if (extents.size() <= kTopExtent)
        return false;
    const int half = static_cast<int>(extents[kTopExtent] / 2);
    return Click(window, Geometry(window).width - half, -half);
}

std::uint32_t XServer::Atom(const std::string& name) const {
    // The false asks the server to make the atom if it does not exist yet, so 0 comes back only
    // when the request fails.
    const auto reply = Own(xcb_intern_atom_reply(
        xcb_, xcb_intern_atom(xcb_, false, name.size(), name.data()), nullptr));
    return reply ? reply->atom : 0;
}

std::string XServer::Property(Window window, const std::string& property) const {
    // Counted in units of 4 bytes: a value is cut after 16384 bytes.
    constexpr std::uint32_t kMostWords = 4096;
    const auto cookie =
        xcb_get_property(xcb_, false, window, Atom(property), XCB_ATOM_ANY, 0, kMostWords);
    const auto reply = Own(xcb_get_property_reply(xcb_, cookie, nullptr));
    if (!reply)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

// The server picks the number itself, which leaves no race.
void XServer::StartServer(int depth, const std::vector<std::string>& options) {
    // With -displayfd 1 the server prints its number on standard output, where AwaitFirstLine
    // picks it up: "5" becomes ":5". With -noreset it does not start afresh when its last client
    // leaves.
    std::vector<std::string> command = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset"};
    command.insert(command.end(), {"-screen", "0", "1024x768x" + to_string(depth)});
    command.insert(command.end(), options.begin(), options.end());
    server_.emplace(command);
    setenv("DISPLAY", (':' + AwaitFirstLine("Xvfb", server_)).c_str(), true);
}

// Xfwm4 reads its settings over a session bus.
void XServer::StartManager(Desktop desktop) {
    const std::string home = home_.Path();
    // The settings folder is new and empty, and the names without a value are removed from the
    // environment, so the user's own settings and session do not reach the manager.
    std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home,
                                            "XDG_CONFIG_DIRS",         "SESSION_MANAGER",
                                            "WAYLAND_DISPLAY",         "NO_AT_BRIDGE=1"};
    std::vector<std::string> command = {"openbox", "--sm-disable"};
    if (desktop == Desktop::Xfwm4) {
        // With --nofork the daemon stays the process that bus_ holds and can end. The address that
        // it prints goes only into the manager's environment.
        bus_.emplace(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address"},
            environment);
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + AwaitFirstLine("dbus-daemon", bus_));
        command = {"xfwm4", "--sm-client-disable"};
    } else if (desktop == Desktop::Icewm) {
        environment.push_back("ICEWM_PRIVCFG=" + home);
        command = {"icewm"};
    }
    manager_.emplace(command, environment);
    Require(AwaitManagement(), command.front().c_str(), manager_);
}

// A window manager announces itself before it is ready, and openbox can sleep on a request that
// came meanwhile, unless it is prodded. Only its event loop can notice the end of a window.
bool XServer::AwaitManagement() {
    const auto await = [&](const char* property, std::size_t count) {
        // The write leaves the property empty, yet it still sends an event to a manager that
        // watches the root window's properties. The wait also ends, with true, when the manager
        // has died, hence the last check of IsRunning below.
        return WaitUntil([&] {
            xcb_change_property(xcb_, XCB_PROP_MODE_REPLACE, root_, XCB_ATOM_CUT_BUFFER0,
                                XCB_ATOM_STRING, CHAR_BIT, 0, nullptr);
            return Numbers(root_, property).size() == count || !manager_->IsRunning();
        });
    };
    if (!await("_NET_SUPPORTING_WM_CHECK", 1))
        return false;
    // Three stages: the manager announces itself, it lists a newly mapped window, and it drops
    // that window once destroyed. The last shows that its event loop runs, and leaves the list
    // empty for the test.
    const Window probe = NewProbe(xcb_, root_);
    xcb_map_window(xcb_, probe);
    const bool managed = await("_NET_CLIENT_LIST", 1);
    xcb_destroy_window(xcb_, probe);
    return managed && await("_NET_CLIENT_LIST", 0) && manager_->IsRunning();
}
