// The music's decoder, read a piece at a time as a streamed voice reads it: the pieces join
// into exactly the track decoded whole, whatever their size, and a seek lands on the sample
// frame asked for.

#include "engine/audio/ogg_decoder.h"
#include "tests/support/shipped_music.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

using namespace engine;

namespace {

// Each test gets a new fixture, and so a newly opened decoder. `bytes` must stay declared before
// `whole`, which is decoded from it during initialisation.
class OggDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(whole.empty());
        auto opened = OggDecoder::Open(bytes);
        // The message is fetched only when the assertion fails. Fetching it after a successful
        // open would throw, as the variant then holds the decoder.
        ASSERT_TRUE(std::holds_alternative<OggDecoder>(opened)) << std::get<std::string>(opened);
        decoder.emplace(std::move(std::get<OggDecoder>(opened)));
        // The tests count samples and frames as the same thing, which is true only for one
        // channel.
        ASSERT_EQ(decoder->Channels(), 1);
    }
    // What the decoder gives from where it is, in pieces of `piece` samples, up to `most` samples.
    std::vector<int16_t> ReadOn(size_t piece, size_t most = SIZE_MAX) {
        std::vector<int16_t> read;
        std::vector<int16_t> buffer(piece);
        // The limit is checked between reads, so the result can run past `most` when it is not a
        // multiple of the piece. The callers that set a limit use 4096 with 4096 or 8192.
        while (read.size() < most) {
            const long long frames = decoder->Read(buffer);
            // Zero is the end of the track; a negative result stops the loop too, so a failed read
            // shows up as a track that is too short.
            if (frames <= 0) break;
            read.insert(read.end(), buffer.begin(), buffer.begin() + frames);
        }
        return read;
    }

    const std::vector<uint8_t> bytes = test_support::ShippedMusic();
    const std::vector<int16_t> whole = test_support::DecodedWhole(bytes);
    std::optional<OggDecoder> decoder;
    // Room for reads that should give nothing: with space in the buffer, a result of 0 means the
    // end.
    std::vector<int16_t> rest = std::vector<int16_t>(16);
};

TEST_F(OggDecoderTest, PiecesOfAnySizeJoinIntoTheTrackDecodedWhole) {
    EXPECT_EQ(decoder->Frames(), static_cast<long long>(whole.size()));
    for (const size_t piece : {size_t{1}, size_t{333}, size_t{4096}, size_t{100000}}) {
        SCOPED_TRACE(piece);
        // Each round leaves the decoder at the end, so the next one has to go back first.
        ASSERT_TRUE(decoder->Seek(0));
        EXPECT_EQ(ReadOn(piece), whole);
        EXPECT_EQ(decoder->Read(rest), 0) << "at the end";
        EXPECT_EQ(decoder->Failure(), 0);
    }
}

TEST_F(OggDecoderTest, ASeekLandsOnTheFrameAskedForAndPastTheEndStandsAtTheEnd) {
    const long long last = static_cast<long long>(whole.size()) - 1;
    for (const long long frame : {1LL, 1023LL, 44100LL, last / 2, last - 5000, last}) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(decoder->Seek(frame));
        const std::vector<int16_t> read = ReadOn(4096, 8192);
        const auto from = whole.begin() + frame;
        // Near the end fewer than 8192 samples are left: from last - 5000 there are 5001, and from
        // last just one.
        const std::vector<int16_t> expected(from, from + std::min(8192LL, last + 1 - frame));
        ASSERT_EQ(read.size(), expected.size());
        EXPECT_EQ(read, expected);
    }
    // last + 1 is the track's length, the first frame that does not exist. Seek returns false but
    // still moves to the end, which the empty read after it shows.
    EXPECT_FALSE(decoder->Seek(last + 1));
    EXPECT_EQ(decoder->Read(rest), 0);
    EXPECT_FALSE(decoder->Seek(last + 100000));
    EXPECT_EQ(decoder->Read(rest), 0);
    ASSERT_TRUE(decoder->Seek(0)) << "and from the end back to the start";
    EXPECT_EQ(ReadOn(4096, 4096), std::vector<int16_t>(whole.begin(), whole.begin() + 4096));
}

TEST(OggDecoderOpenTest, BytesWithoutAVorbisStreamAreRefused) {
    const std::vector<uint8_t> bytes(4096, 0x41);
    const auto opened = OggDecoder::Open(bytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_NE(std::get<std::string>(opened).find("no Vorbis sound"), std::string::npos);
}

}  // namespace
