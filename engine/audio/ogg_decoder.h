#pragma once
// OggDecoder: an Ogg Vorbis file held in memory, decoded by stb_vorbis into interleaved 16-bit
// samples a piece at a time, from its start or from any sample frame. The bytes are the
// caller's and must outlive the decoder.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

struct stb_vorbis;

namespace engine {

class OggDecoder {
public:
    // The decoder at the stream's start, or why the bytes hold no Vorbis stream.
    static std::variant<OggDecoder, std::string> Open(std::span<const uint8_t> bytes);

    int Channels() const { return m_channels; }
    int Frequency() const { return m_frequency; }
    // Sample frames in the stream, as its last page says.
    long long Frames() const { return m_frames; }
    // Whole sample frames decoded into `out` from where the decoder is; 0 at the stream's end.
    long long Read(std::span<int16_t> out);
    // The next Read starts at `frame` (from the stream's start); false, with the decoder at the
    // end, past the stream's end.
    bool Seek(long long frame);
    // The decoder's error code once the stream could not be decoded, else 0.
    int Failure() const;

private:
    struct Close {
        void operator()(stb_vorbis* vorbis) const;
    };
    explicit OggDecoder(stb_vorbis* vorbis);

    std::unique_ptr<stb_vorbis, Close> m_vorbis;
    int m_channels = 0;
    int m_frequency = 0;
    long long m_frames = 0;
    bool m_atEnd = false;
};

}  // namespace engine
