/*
 * Turns an RGBA image into a palette and one index a pixel. ToPalette counts pixels by packed
 * colour key and, when the distinct keys fit, gives each its own entry. Otherwise the counted
 * colours sit in one vector that boxes share out by index range; the box with the highest range
 * times pixels is cut until the palette is full, and each box's mean becomes an entry. Both ways
 * fill a key-to-index map, which the last pass reads for every pixel.
 */
#include "tools/baker/palette.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

constexpr size_t kMaxColours = 256;

using Rgba = std::array<uint8_t, 4>;

struct Colour {
    Rgba rgba;
    uint32_t count;
};

// A box of colours[begin, end) of the histogram, to be cut along its widest channel.
struct Box {
    size_t begin;
    size_t end;
    // Measure sets this and the two fields below, so it must run again whenever begin or end
    // changes.
    int channel = 0;
    int range = 0;
    uint64_t pixels = 0;
};

// Zero means clear and nothing else, since any other pixel has a nonzero top byte; ToPalette
// relies on that.
uint32_t Key(const uint8_t* pixel) {
    if (pixel[3] == 0) return 0;  // every clear pixel is the one clear colour
    return static_cast<uint32_t>(pixel[0]) | static_cast<uint32_t>(pixel[1]) << 8 | static_cast<uint32_t>(pixel[2]) << 16 |
           static_cast<uint32_t>(pixel[3]) << 24;
}

Rgba FromKey(uint32_t key) {
    return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 24)};
}

void Measure(Box& box, const std::vector<Colour>& colours) {
    Rgba low{255, 255, 255, 255};
    Rgba high{0, 0, 0, 0};
    box.pixels = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 4; ++c) {
            low[c] = std::min(low[c], colours[i].rgba[c]);
            high[c] = std::max(high[c], colours[i].rgba[c]);
        }
        box.pixels += colours[i].count;
    }
    // Starting below zero lets a box of a single colour, whose range is 0, still set its channel;
    // ties keep the earlier channel.
    box.range = -1;
    for (int c = 0; c < 4; ++c)
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.channel = c;
        }
}

// Cuts the box at the pixel-weighted median of its widest channel; the new half goes to `upper`.
bool Cut(Box& box, Box& upper, std::vector<Colour>& colours) {
    if (box.end - box.begin < 2 || box.range == 0) return false;
    const int channel = box.channel;
    // Only this box's slice is reordered, so the index ranges of the other boxes stay valid.
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin), colours.begin() + static_cast<std::ptrdiff_t>(box.end),
              [channel](const Colour& a, const Colour& b) { return a.rgba[channel] < b.rgba[channel]; });
    uint64_t seen = 0;
    size_t middle = box.begin + 1;
    // Stopping one short of the end leaves the upper half at least one colour: counts 5, 1, 1 cut
    // after the first (10 >= 7), while 1, 1, 6 never reach half and cut before the last.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
        seen += colours[i].count;
        middle = i + 1;
        if (seen * 2 >= box.pixels) break;
    }
    upper = {middle, box.end};
    box.end = middle;
    Measure(box, colours);
    Measure(upper, colours);
    return true;
}

Rgba Mean(const Box& box, const std::vector<Colour>& colours) {
    std::array<uint64_t, 4> sum{};
    for (size_t i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += static_cast<uint64_t>(colours[i].rgba[c]) * colours[i].count;
    Rgba mean{};
    // Adding half the divisor rounds to nearest: three pixels of 10 and one of 13 give (43 + 2) /
    // 4 = 11.
    for (int c = 0; c < 4; ++c) mean[c] = static_cast<uint8_t>((sum[c] + box.pixels / 2) / std::max<uint64_t>(box.pixels, 1));
    return mean;
}

uint8_t Nearest(const Rgba& colour, const std::vector<Rgba>& palette) {
    int best = std::numeric_limits<int>::max();
    size_t index = 0;
    for (size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 4; ++c) distance += (colour[c] - palette[i][c]) * (colour[c] - palette[i][c]);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return static_cast<uint8_t>(index);
}

}  // namespace

PalettedImage ToPalette(const RgbaImage& image) {
    const size_t pixelCount = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::unordered_map<uint32_t, uint32_t> histogram;
    for (size_t i = 0; i < pixelCount; ++i) ++histogram[Key(&image.pixels[i * 4])];

    PalettedImage result;
    std::unordered_map<uint32_t, uint8_t> indexOf;
    if (histogram.size() <= kMaxColours) {
        result.exact = true;
        for (const auto& [key, count] : histogram) {
            indexOf[key] = static_cast<uint8_t>(result.palette.size());
            result.palette.push_back(FromKey(key));
        }
    } else {
        std::vector<Colour> colours;
        colours.reserve(histogram.size());
        // Clear is kept out of the boxes so that its zeros don't pull a mean towards black.
        for (const auto& [key, count] : histogram)
            if (key != 0) colours.push_back({FromKey(key), count});
        // The clear entry first, then boxes cut until the palette is full or nothing is left to cut.
        std::vector<Box> boxes{{0, colours.size()}};
        Measure(boxes[0], colours);
        const size_t room = kMaxColours - (histogram.contains(0) ? 1 : 0);
        while (boxes.size() < room) {
            // Range times pixels is the score: range 10 over 1000 pixels goes before range 200
            // over 40.
            const auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
                return static_cast<uint64_t>(a.range) * a.pixels < static_cast<uint64_t>(b.range) * b.pixels;
            });
            // A local takes the new half because push_back may move the boxes and leave `widest`
            // dangling.
            Box upper{0, 0};
            if (widest->range == 0 || !Cut(*widest, upper, colours)) break;
            boxes.push_back(upper);
        }
        std::vector<Rgba> palette;
        if (histogram.contains(0)) palette.push_back({0, 0, 0, 0});
        for (const Box& box : boxes) palette.push_back(Mean(box, colours));
        for (const auto& [key, count] : histogram) indexOf[key] = key == 0 ? 0 : Nearest(FromKey(key), palette);
        result.palette = std::move(palette);
    }
    result.indices.resize(pixelCount);
    for (size_t i = 0; i < pixelCount; ++i) result.indices[i] = indexOf[Key(&image.pixels[i * 4])];
    return result;
}
