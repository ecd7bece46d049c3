#include "tools/artwork/paint/palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace artwork {
namespace {

constexpr double kLeastOpaqueAlpha = 0.42;
constexpr int kClear = -1;
// What a viewer that knows nothing of icon strips shows behind the icons.
constexpr int kClearColour = 0xE0E0E0;
// Thinning a partly covered pixel with grey softens a curve on light and dark grounds alike.
constexpr Colour kMatte = Rgb(0xA8A8A8);

constexpr std::array kChannels{&Colour::red, &Colour::green, &Colour::blue};
using Channel = double Colour::*;

/// One colour of the picture, and how much it counts.
struct Sample {
    int packed = 0;
    Colour colour;
    double weight = 0;
};

/// Samples that are to share a palette entry.
struct Cluster {
    std::span<Sample> samples;
    Colour mean;
    Channel widest = kChannels[0];
    double spread = 0; ///< The squared error along the widest channel.
};

int Flattened(const Pixel& pixel) {
    if (pixel.alpha < kLeastOpaqueAlpha)
        return kClear;
    return Packed(pixel.colour + kMatte * (1 - pixel.alpha));
}

std::vector<Sample> Samples(const Canvas& canvas) {
    std::map<int, int> counts;
    for (const Pixel& pixel : canvas.Pixels())
        ++counts[Flattened(pixel)];
    counts.erase(kClear);

    std::vector<Sample> samples;
    samples.reserve(counts.size());
    // The root keeps large plain areas from taking the entries that small accents need.
    for (const auto& [packed, count] : counts)
        samples.push_back({packed, Rgb(packed), std::sqrt(count)});
    return samples;
}

Colour Mean(std::span<const Sample> samples) {
    Colour sum;
    double weight = 0;
    for (const Sample& sample : samples) {
        sum = sum + sample.colour * sample.weight;
        weight += sample.weight;
    }
    return weight > 0 ? sum * (1 / weight) : sum;
}

Cluster Gather(std::span<Sample> samples) {
    Cluster cluster{samples, Mean(samples)};
    for (const Channel channel : kChannels) {
        double spread = 0;
        for (const Sample& sample : samples)
            spread += sample.weight * std::pow(sample.colour.*channel - cluster.mean.*channel, 2);
        if (spread > cluster.spread) {
            cluster.spread = spread;
            cluster.widest = channel;
        }
    }
    return cluster;
}

/// Leaves the darker part in the cluster and returns the lighter.
Cluster Split(Cluster& cluster) {
    const std::span<Sample> all = cluster.samples;
    const auto middle = std::partition(all.begin(), all.end(), [&](const Sample& sample) {
        return sample.colour.*cluster.widest < cluster.mean.*cluster.widest;
    });
    cluster = Gather({all.begin(), middle});
    return Gather({middle, all.end()});
}

std::vector<Cluster> Clusters(std::span<Sample> samples) {
    std::vector<Cluster> clusters{Gather(samples)};
    while (clusters.size() < std::min<std::size_t>(kClearIndex, samples.size()))
        clusters.push_back(Split(*std::ranges::max_element(clusters, {}, &Cluster::spread)));
    return clusters;
}

std::uint8_t Nearest(const std::vector<Cluster>& clusters, Colour colour) {
    const auto error = [colour](const Cluster& cluster) {
        const Colour off = colour + cluster.mean * -1;
        return off.red * off.red + off.green * off.green + off.blue * off.blue;
    };
    return std::ranges::min_element(clusters, {}, error) - clusters.begin();
}

} // namespace

IndexedPicture Quantise(const Canvas& canvas) {
    std::vector<Sample> samples = Samples(canvas);
    const std::vector<Cluster> clusters = Clusters(samples);

    IndexedPicture picture{canvas.Width(), canvas.Height(), {}, {}};
    for (const Cluster& cluster : clusters)
        picture.palette.push_back(Packed(cluster.mean));
    picture.palette.resize(kClearIndex + 1, kClearColour);

    std::map<int, std::uint8_t> indices{{kClear, kClearIndex}};
    for (const Sample& sample : samples)
        indices[sample.packed] = Nearest(clusters, sample.colour);
    for (const Pixel& pixel : canvas.Pixels())
        picture.pixels.push_back(indices[Flattened(pixel)]);
    return picture;
}

} // namespace artwork
