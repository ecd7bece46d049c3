#include "platform/raster/chords.h"

#include <array>

#include "platform/base/buffer.h"
#include "platform/base/lasting.h"

namespace platform {
namespace {

/// How far, in pixels, a chord may stray from its arc.
constexpr double kFlatness = 0.02;

/// Whether the bounds of a chord meet the window. They hold its part of the arc too.
bool CanShow(const Vertex& from, const Vertex& to, const Extent& window) {
    const auto meet = [](double a, double b, Span span) {
        return std::max(a, b) >= static_cast<double>(span.first) &&
               std::min(a, b) <= static_cast<double>(span.last);
    };
    return meet(from.place.x, to.place.x, window.columns) &&
           meet(from.place.y, to.place.y, window.rows);
}

/// The arc never turns back, so the chords that cannot show are at its ends.
std::span<const Vertex> Trimmed(std::span<const Vertex> path, const Extent& window) {
    while (path.size() > 1 && !CanShow(path[0], path[1], window))
        path = path.subspan(1);
    while (path.size() > 1 && !CanShow(path.end()[-2], path.back(), window))
        path = path.first(path.size() - 1);
    return path.size() > 1 ? path : std::span<const Vertex>();
}

/// Makes two of each chord. They all span the angle `sweep`.
std::span<const Vertex> Halved(std::span<const Vertex> path, double sweep, Buffer<Vertex>& room) {
    if (!room.Resize(2 * path.size() - 1))
        return {};
    // On a circle, and so on an ellipse, this takes the sum of a chord's ends to its arc's middle.
    const double scale = 0.5 / std::cos(sweep / 2);
    room[0] = path[0];
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vertex& from = path[i - 1];
        room[2 * i - 1] = {from.angle + sweep / 2, (from.place + path[i].place) * scale};
        room[2 * i] = path[i];
    }
    return room;
}

} // namespace

std::span<const Vertex> Flatten(const Ellipse& ellipse, double from, double to,
                                const Extent& window) {
    const Place radii = ellipse.Radii();
    auto& rooms = Lasting<std::array<Buffer<Vertex>, 2>>();
    if (!rooms[0].Resize(2))
        return {};
    rooms[0][0] = {from, {radii.x * std::cos(from), radii.y * std::sin(from)}};
    rooms[0][1] = {to, {radii.x * std::cos(to), radii.y * std::sin(to)}};

    std::span<const Vertex> path = Trimmed(rooms[0], window);
    const double radius = std::max(radii.x, radii.y);
    double sweep = to - from;
    for (int i = 1; !path.empty() && radius * sweep * sweep / 8 >= kFlatness; ++i, sweep /= 2)
        path = Trimmed(Halved(path, sweep, rooms[i % 2]), window);
    return path;
}

} // namespace platform
