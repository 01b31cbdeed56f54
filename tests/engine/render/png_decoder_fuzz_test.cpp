// The PNG decoder fed damaged files: every cut of a small picture, every byte set to its
// extremes, seeded random changes, chunk lengths out of bounds and an empty first data chunk.
// Each gives a picture or a reason, never a crash; the sanitizer build runs this corpus too.

#include "engine/render/image_file.h"
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes SmallPicture(TextureFormat format) {
    Texture2D picture(5, 3, format);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetPixel(x, y, {static_cast<float>(x) / 4.0f, static_cast<float>(y) / 2.0f, 0.5f, 1.0f});
    return picture.EncodeToPNG();
}

// The offset of each chunk's length field, in file order.
std::vector<size_t> ChunkStarts(const Bytes& png) {
    std::vector<size_t> starts;
    for (size_t offset = 8; offset + 12 <= png.size();) {
        starts.push_back(offset);
        const uint32_t length = (uint32_t{png[offset]} << 24) | (uint32_t{png[offset + 1]} << 16) |
                                (uint32_t{png[offset + 2]} << 8) | uint32_t{png[offset + 3]};
        offset += 12 + length;
    }
    return starts;
}

void SetLength(Bytes& png, size_t chunk, uint32_t length) {
    for (int i = 0; i < 4; ++i) png[chunk + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
}

// The picture with an empty IDAT chunk inserted at `at`, a chunk's start.
Bytes WithEmptyDataAt(const Bytes& png, size_t at) {
    const uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};  // its check: CRC-32 of "IDAT"
    Bytes changed(png.begin(), png.begin() + static_cast<long>(at));
    changed.insert(changed.end(), std::begin(empty), std::end(empty));
    changed.insert(changed.end(), png.begin() + static_cast<long>(at), png.end());
    return changed;
}

// The same before its first IDAT chunk.
Bytes WithEmptyDataFirst(const Bytes& png) {
    for (const size_t chunk : ChunkStarts(png))
        if (std::string(png.begin() + static_cast<long>(chunk) + 4, png.begin() + static_cast<long>(chunk) + 8) == "IDAT")
            return WithEmptyDataAt(png, chunk);
    ADD_FAILURE() << "no IDAT chunk";
    return png;
}

std::vector<Bytes> Corpus() {
    std::vector<Bytes> corpus;
    std::mt19937 random(20231);
    for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        const Bytes png = SmallPicture(format);
        for (size_t length = 0; length < png.size(); ++length) corpus.emplace_back(png.begin(), png.begin() + static_cast<long>(length));
        for (size_t at = 0; at < png.size(); ++at)
            for (const uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(png[at] ^ 0x80)}) {
                Bytes changed = png;
                changed[at] = value;
                corpus.push_back(std::move(changed));
            }
        for (int round = 0; round < 2000; ++round) {
            Bytes changed = png;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i)
                changed[random() % changed.size()] = static_cast<uint8_t>(random());
            corpus.push_back(std::move(changed));
        }
        for (const size_t chunk : ChunkStarts(png))
            for (const uint32_t length : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
                Bytes changed = png;
                SetLength(changed, chunk, length);
                corpus.push_back(std::move(changed));
            }
        corpus.push_back(WithEmptyDataFirst(png));
    }
    return corpus;
}

TEST(PngDecoderFuzzTest, EveryDamagedFileGivesAPictureOrAReason) {
    for (const Bytes& bytes : Corpus()) {
        std::string error;
        const auto decoded = DecodeImage(bytes, error);
        if (decoded) {
            EXPECT_GE(decoded->Width(), 1);
            EXPECT_LE(decoded->Width(), Texture::kMaxSize);
            EXPECT_EQ(decoded->Pixels32().size(), static_cast<size_t>(decoded->Width()) * static_cast<size_t>(decoded->Height()));
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// The decoder would copy an empty first data chunk into a buffer it has not made: such a file is
// refused before it is decoded. An empty chunk after data is harmless and decodes.
TEST(PngDecoderFuzzTest, AnEmptyFirstImageDataChunkIsRefusedBeforeDecoding) {
    const Bytes png = SmallPicture(TextureFormat::RGBA32);
    std::string error;
    EXPECT_EQ(DecodeImage(WithEmptyDataFirst(png), error), nullptr);
    EXPECT_EQ(error, "the PNG image is damaged (its first image data chunk is empty)");
    // After the data: just before IEND, the last 12 bytes.
    const auto decoded = DecodeImage(WithEmptyDataAt(png, png.size() - 12), error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->Width(), 5);
}

}  // namespace
