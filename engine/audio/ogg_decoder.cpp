/*
 * Owns a stb_vorbis handle and reads samples from it piece by piece. Read goes on from where the
 * last Read or Seek left off; when Seek fails it sets m_atEnd, and Read then gives nothing until a
 * later Seek succeeds.
 */
#include "engine/audio/ogg_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fmt/format.h>

namespace engine {

void OggDecoder::Close::operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }

OggDecoder::OggDecoder(stb_vorbis* vorbis) : m_vorbis(vorbis) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    m_channels = info.channels;
    m_frequency = static_cast<int>(info.sample_rate);
    m_frames = stb_vorbis_stream_length_in_samples(vorbis);
}

std::variant<OggDecoder, std::string> OggDecoder::Open(std::span<const uint8_t> bytes) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis) return fmt::format("no Vorbis sound in its Ogg pages (decoder error {0})", error);
    return OggDecoder(vorbis);
}

long long OggDecoder::Read(std::span<int16_t> out) {
    if (m_atEnd || m_channels <= 0) return 0;
    // The library takes the room in single values but returns frames per channel: 4096 values hold
    // at most 2048 stereo frames.
    return stb_vorbis_get_samples_short_interleaved(m_vorbis.get(), m_channels, out.data(), static_cast<int>(out.size()));
}

bool OggDecoder::Seek(long long frame) {
    // Negative frames go to the start, so none reaches the unsigned cast below.
    if (frame <= 0) m_atEnd = !stb_vorbis_seek_start(m_vorbis.get());
    else m_atEnd = frame >= m_frames || !stb_vorbis_seek(m_vorbis.get(), static_cast<unsigned int>(frame));
    return !m_atEnd;
}

int OggDecoder::Failure() const {
    // Asking stb_vorbis for its error also clears it, so a second call gives 0 unless decoding
    // fails again.
    const int error = stb_vorbis_get_error(m_vorbis.get());
    return error == VORBIS__no_error ? 0 : error;
}

}  // namespace engine
