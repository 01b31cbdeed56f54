#pragma once
// StreamedVoice: an OpenAL voice that plays a clip kept as Ogg Vorbis bytes (the music) while
// decoding it. A few short buffers, decoded ahead, are queued on the voice; each one the card
// has played is filled again from where the decoder is, from the clip's start again when it
// loops (inside the same buffer, so the loop point has no seam). Neither the game nor OpenAL
// holds more than these buffers of the track decoded.

#include "engine/audio/ogg_decoder.h"

#include <AL/al.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct AudioClip;

class StreamedVoice {
public:
    // The voice's buffers and a decoder over the clip's bytes; a clip whose bytes do not
    // decode plays silent.
    StreamedVoice(ALuint voice, std::shared_ptr<const AudioClip> clip);
    // The voice stops and lets go of the buffers, which go.
    ~StreamedVoice();
    StreamedVoice(const StreamedVoice&) = delete;
    StreamedVoice& operator=(const StreamedVoice&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // The voice rewound, its queue emptied and filled again from `seconds` into the clip; it
    // plays once asked to.
    void Start(double seconds, bool loop);
    void SetLoop(bool loop) { m_loop = loop; }
    // Refills the buffers the card has played, a few a call; a voice that ran dry (the game
    // was held up longer than the queue lasts) plays again.
    void Feed();

private:
    // The buffer filled with the next piece of the clip and queued; false at the clip's end.
    bool Queue(ALuint buffer);

    static constexpr int kBuffers = 12;
    ALuint m_voice = 0;
    std::shared_ptr<const AudioClip> m_clip;
    std::optional<OggDecoder> m_decoder;
    bool m_loop = false;
    std::array<ALuint, kBuffers> m_buffers{};
    std::vector<ALuint> m_free;  // buffers not queued on the voice
    std::vector<int16_t> m_piece;  // one buffer's samples as they are decoded
};

}  // namespace engine
