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

constexpr std::uint32_t kColorMask = 0xFFFFFF;

void Require(bool done, const char* what, const Process& process) {
    if (done)
        return;
    std::fprintf(stderr, "%s did not start. Is it installed?\n%s", what, process.Errors().c_str());
    std::abort();
}

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply);
}

} // namespace

// The server picks the number itself, which leaves no race, and prints it when it is ready.
XServer::XServer(int depth)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x" + to_string(depth),
               "-nolisten", "tcp", "-noreset"}) {
    if (const char* display = std::getenv("DISPLAY"))
        formerDisplay_ = display;
    WaitUntil([this] { return server_.Output().ends_with('\n') || !server_.IsRunning(); });
    Require(server_.Output().ends_with('\n'), "Xvfb", server_);
    Connect();
    manager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"},
                     std::vector<std::string>{"XDG_CONFIG_HOME=/nonexistent", "XDG_CONFIG_DIRS"});
    Require(AwaitManagement(), "openbox", *manager_);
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
    if (manager_->IsRunning())
        kill(manager_->Id(), SIGKILL);
    manager_->Wait();
    server_.Stop();
}

std::vector<XServer::Window> XServer::Windows() const {
    return Numbers(root_, "_NET_CLIENT_LIST_STACKING");
}

std::string XServer::Title(Window window) const {
    return Property(window, "_NET_WM_NAME");
}

XServer::Window XServer::Find(const std::string& title) const {
    for (const Window window : Windows()) {
        if (Title(window) == title)
            return window;
    }
    return 0;
}

XServer::Window XServer::Await(const std::string& title) const {
    Window window = 0;
    return WaitUntil([&] { return IsViewable(window = Find(title)); }) ? window : 0;
}

bool XServer::IsViewable(Window window) const {
    const auto reply = Own(
        xcb_get_window_attributes_reply(xcb_, xcb_get_window_attributes(xcb_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

XServer::Window XServer::Focus() const {
    const auto reply = Own(xcb_get_input_focus_reply(xcb_, xcb_get_input_focus(xcb_), nullptr));
    return reply ? reply->focus : 0;
}

XServer::Area XServer::Geometry(Window window) const {
    const auto size = Own(xcb_get_geometry_reply(xcb_, xcb_get_geometry(xcb_, window), nullptr));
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
    return {area.width, area.height, {pixels, pixels + image->length}};
}

std::vector<std::uint32_t> XServer::Numbers(Window window, const std::string& property) const {
    const std::string bytes = Property(window, property);
    std::vector<std::uint32_t> numbers(bytes.size() / sizeof(std::uint32_t));
    bytes.copy(reinterpret_cast<char*>(numbers.data()), numbers.size() * sizeof(std::uint32_t));
    return numbers;
}

bool XServer::HasState(Window window, const std::string& state) const {
    return std::ranges::count(Numbers(window, "_NET_WM_STATE"), Atom(state)) > 0;
}

bool XServer::Xdotool(const std::string& arguments) const {
    std::istringstream words("xdotool " + arguments);
    return Process({std::istream_iterator<std::string>(words), {}}).Wait() == 0;
}

bool XServer::Activate(Window window) const {
    const auto inFront = [&] {
        const std::vector<Window> windows = Windows();
        return Focus() == window && !windows.empty() && windows.back() == window;
    };
    return inFront() || (Xdotool("windowactivate " + to_string(window)) && WaitUntil(inFront));
}

bool XServer::Click(Window window, int x, int y, int button) const {
    if (!Activate(window))
        return false;
    const Area area = Geometry(window);
    return Xdotool("mousemove " + to_string(area.x + x) + ' ' + to_string(area.y + y) +
                   " click --delay 0 " + to_string(button));
}

bool XServer::Key(Window window, const std::string& keys) const {
    return Activate(window) && Xdotool("key " + keys);
}

// Openbox has the button at the right end of the title bar, and about as wide as that is high.
bool XServer::PressClose(Window window) const {
    constexpr std::size_t kTopExtent = 2;
    const std::vector<std::uint32_t> extents = Numbers(window, "_NET_FRAME_EXTENTS");
    if (extents.size() <= kTopExtent)
        return false;
    const int half = static_cast<int>(extents[kTopExtent] / 2);
    return Click(window, Geometry(window).width - half, -half);
}

std::uint32_t XServer::Atom(const std::string& name) const {
    const auto reply = Own(xcb_intern_atom_reply(
        xcb_, xcb_intern_atom(xcb_, false, name.size(), name.data()), nullptr));
    return reply ? reply->atom : 0;
}

std::string XServer::Property(Window window, const std::string& property) const {
    constexpr std::uint32_t kMostWords = 4096;
    const auto cookie =
        xcb_get_property(xcb_, false, window, Atom(property), XCB_ATOM_ANY, 0, kMostWords);
    const auto reply = Own(xcb_get_property_reply(xcb_, cookie, nullptr));
    if (!reply)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

void XServer::Connect() {
    setenv("DISPLAY", (':' + to_string(std::stoi(server_.Output()))).c_str(), true);
    xcb_ = xcb_connect(nullptr, nullptr);
    Require(!xcb_connection_has_error(xcb_), "Xvfb", server_);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
}

// Openbox announces itself before it is ready, and can sleep on a request that came meanwhile. So a
// window asks to be mapped until it is managed. Only openbox's event loop can then notice its end.
bool XServer::AwaitManagement() {
    const Window probe = xcb_generate_id(xcb_);
    xcb_create_window(xcb_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto awaitCount = [&](std::size_t count) {
        return WaitUntil([&] {
            xcb_map_window(xcb_, probe);
            xcb_change_property(xcb_, XCB_PROP_MODE_REPLACE, root_, XCB_ATOM_CUT_BUFFER0,
                                XCB_ATOM_STRING, CHAR_BIT, 0, nullptr);
            return Windows().size() == count || !manager_->IsRunning();
        });
    };
    const bool managed = awaitCount(1);
    xcb_destroy_window(xcb_, probe);
    return managed && awaitCount(0) && manager_->IsRunning();
}
