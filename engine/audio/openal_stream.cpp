/*
 * Plays a clip by decoding it piece by piece into a fixed set of OpenAL buffers. Start empties the
 * queue and fills the first few buffers, Feed takes back the played ones and refills some, and
 * both rely on Queue to decode one piece and hand it to the voice. Between calls a buffer is
 * either on the voice or in m_free. Without a decoder nothing is queued.
 */
#include "engine/audio/openal_stream.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

namespace {

// A buffer holds about 93 ms at 44.1 kHz; the twelve queued last about 1.1 s.
constexpr int kPieceFrames = 4096;
// Filled at a start, and at most refilled a frame: a start or a refill decodes little at once.
constexpr int kStartBuffers = 6;
// Two pieces are 8192 frames, while a 60 Hz game frame plays 735 at 44.1 kHz, so the queue grows
// from six buffers to twelve within a few calls.
constexpr int kBuffersAFeed = 2;

ALint VoiceState(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

StreamedVoice::StreamedVoice(ALuint voice, std::shared_ptr<const AudioClip> clip)
    : m_voice(voice), m_clip(std::move(clip)) {
    alGenBuffers(kBuffers, m_buffers.data());
    m_free.reserve(kBuffers);
    auto opened = OggDecoder::Open(m_clip->encoded);
    if (auto* decoder = std::get_if<OggDecoder>(&opened)) {
        m_decoder.emplace(std::move(*decoder));
        m_piece.resize(static_cast<size_t>(kPieceFrames * m_decoder->Channels()));
    } else {
        Log::Warning("The clip {0} cannot be decoded: {1}; it plays silent", m_clip->name, std::get<std::string>(opened));
    }
}

StreamedVoice::~StreamedVoice() {
    // OpenAL refuses to delete a buffer still attached to a source, so the voice is stopped and
    // emptied first.
    alSourceStop(m_voice);
    alSourcei(m_voice, AL_BUFFER, 0);
    alDeleteBuffers(kBuffers, m_buffers.data());
}

void StreamedVoice::Start(double seconds, bool loop) {
    alSourceRewind(m_voice);
    // Allowed only because the rewind left the voice not playing; it drops the whole queue, played
    // or not, so every buffer is free again.
    alSourcei(m_voice, AL_BUFFER, 0);
    m_free.assign(m_buffers.begin(), m_buffers.end());
    m_loop = loop;
    if (!m_decoder) return;
    // At 44100 Hz, 1.5 s asks for frame 66150. Where that seek fails, a looping clip starts over
    // from frame 0.
    if (!m_decoder->Seek(std::llround(seconds * m_decoder->Frequency())) && loop) m_decoder->Seek(0);
    alGetError();  // an earlier call's error is not this upload's
    for (int queued = 0; queued < kStartBuffers && !m_free.empty() && Queue(m_free.back()); ++queued) m_free.pop_back();
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("The sound card did not take the clip {0}; it plays silent", m_clip->name);
        alSourcei(m_voice, AL_BUFFER, 0);
        m_free.assign(m_buffers.begin(), m_buffers.end());
        // Without a decoder later Start and Feed calls return early, so the warning is not
        // repeated for each piece.
        m_decoder.reset();
    }
}

void StreamedVoice::Feed() {
    if (!m_decoder) return;
    ALint played = 0;
    alGetSourcei(m_voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_voice, 1, &buffer);
        m_free.push_back(buffer);
    }
    int queued = 0;
    while (queued < kBuffersAFeed && !m_free.empty() && Queue(m_free.back())) {
        m_free.pop_back();
        ++queued;
    }
    // A voice that played out its queue has stopped by itself. Its old buffers were taken off
    // above, so only new sound is heard, and a paused voice stays paused.
    if (queued > 0 && VoiceState(m_voice) == AL_STOPPED) alSourcePlay(m_voice);
}

bool StreamedVoice::Queue(ALuint buffer) {
    const int channels = m_decoder->Channels();
    long long filled = 0;
    // Set by a seek to the start and cleared by the next frames read, so a clip that yields
    // nothing even from its start cannot loop here forever.
    bool rewound = false;
    while (filled < kPieceFrames) {
        const long long read = m_decoder->Read(std::span<int16_t>(m_piece).subspan(static_cast<size_t>(filled * channels)));
        if (read > 0) {
            filled += read;
            rewound = false;
            continue;
        }
        // The clip's end: a looping clip goes on from its start in the same buffer.
        if (!m_loop || rewound || !m_decoder->Seek(0)) break;
        rewound = true;
    }
    if (filled == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, m_piece.data(),
                 static_cast<ALsizei>(filled * channels * static_cast<long long>(sizeof(int16_t))),
                 m_decoder->Frequency());
    alSourceQueueBuffers(m_voice, 1, &buffer);
    return true;
}

}  // namespace engine
