/*
 * Plays sources through OpenAL. A clip gets one buffer on first use; a source gets a voice on its
 * first Play and keeps it, paused or not, until Stop puts the voice aside for reuse. The game's
 * time leads: Update copies a source's settings to its voice and moves the voice only when it has
 * drifted too far. While the output is paused, the held list gathers the voices to start on
 * return, and Play, Pause and Stop keep that list in step.
 */
#include "engine/audio/openal_backend.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Beyond this the sound card's place in a clip is moved back to the device's time.
constexpr float kDriftLimit = 0.2f;
// OpenAL takes pitches above zero only.
constexpr float kLowestPitch = 0.01f;

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Clamping first keeps the result within 16 bits: 0.5 becomes 16384, while 1.7 is cut to 1
        // and becomes 32767.
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace

struct OpenAlBackend::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Clips are held so that their address keys their buffer for as long as it lives.
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;
        ALuint name = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;
    // Keyed by address, so an entry has to be gone before its source is; Stop removes it.
    std::unordered_map<const AudioSource*, ALuint> voices;
    std::vector<ALuint> idleVoices;
    // While the application is away: the voices to start again on return.
    bool paused = false;
    std::vector<ALuint> held;

    // The clip's buffer, uploaded on first use; 0 for a clip without samples.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers.find(clip.get()); found != buffers.end()) return found->second.name;
        if (clip->samples.empty()) return 0;
        const std::vector<int16_t> pcm = ToPcm16(clip->samples);
        ALuint name = 0;
        alGenBuffers(1, &name);
        // The size is in bytes: 1000 samples make 2000.
        alBufferData(name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("The sound card did not take the clip {0}; it plays silent", clip->name);
            alDeleteBuffers(1, &name);
            name = 0;
        }
        // A refused clip is stored with name 0 as well, so the upload and its warning are not
        // repeated on each Play.
        buffers.emplace(clip.get(), Buffer{clip, name});
        return name;
    }

    ALuint VoiceOf(const AudioSource& source) {
        if (const auto found = voices.find(&source); found != voices.end()) return found->second;
        ALuint voice = 0;
        // Voices put aside by Release are used up before a new one is made.
        if (!idleVoices.empty()) {
            voice = idleVoices.back();
            idleVoices.pop_back();
        } else {
            alGenSources(1, &voice);
        }
        voices.emplace(&source, voice);
        return voice;
    }

    void Release(ALuint voice) {
        // OpenAL does not let the buffer of a playing or paused source be changed, so the stop
        // comes first.
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        // A voice left in the held list would start on return although its source has stopped, or
        // for another source that has taken it over.
        std::erase(held, voice);
        idleVoices.push_back(voice);
    }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    auto output = std::make_unique<Output>();
    output->device = alcOpenDevice(nullptr);
    if (output->device) output->context = alcCreateContext(output->device, nullptr);
    // On failure only what was made is undone, the context before the device it belongs to.
    if (!output->context || !alcMakeContextCurrent(output->context)) {
        Log::Warning("No sound device could be opened; the game plays on without sound");
        if (output->context) alcDestroyContext(output->context);
        if (output->device) alcCloseDevice(output->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(output)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Output> output) : m_output(std::move(output)) {}

OpenAlBackend::~OpenAlBackend() {
    // Voices go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released as current before it is destroyed, and the device is
    // closed last.
    for (const auto& [source, voice] : m_output->voices) alDeleteSources(1, &voice);
    alDeleteSources(static_cast<ALsizei>(m_output->idleVoices.size()), m_output->idleVoices.data());
    for (const auto& [clip, buffer] : m_output->buffers)
        if (buffer.name) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_output->context);
    alcCloseDevice(m_output->device);
}

void OpenAlBackend::Play(const AudioSource& source) {
    const ALuint buffer = m_output->BufferOf(source.Clip());
    const ALuint voice = m_output->VoiceOf(source);
    // Play also serves restarts and resumes, so the voice may be paused with a buffer attached;
    // stopped, it can take another.
    alSourceStop(voice);
    ALint current = 0;
    alGetSourcei(voice, AL_BUFFER, &current);
    if (static_cast<ALuint>(current) != buffer) alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    // The voice is stopped here, so Update only sets gain, pitch and looping and leaves the
    // position to the next line.
    Update(source);
    alSourcef(voice, AL_SEC_OFFSET, source.Time());
    if (m_output->paused) {
        // A source can be played more than once while the output is paused; its voice is listed
        // once.
        if (std::find(m_output->held.begin(), m_output->held.end(), voice) == m_output->held.end())
            m_output->held.push_back(voice);
        return;
    }
    alSourcePlay(voice);
}

void OpenAlBackend::Pause(const AudioSource& source) {
    const auto found = m_output->voices.find(&source);
    if (found == m_output->voices.end()) return;
    alSourcePause(found->second);
    // Without this, a source paused while the output is held would sound again on return.
    std::erase(m_output->held, found->second);
}

void OpenAlBackend::Stop(const AudioSource& source) {
    const auto found = m_output->voices.find(&source);
    if (found == m_output->voices.end()) return;
    m_output->Release(found->second);
    m_output->voices.erase(found);
}

void OpenAlBackend::Update(const AudioSource& source) {
    const auto found = m_output->voices.find(&source);
    if (found == m_output->voices.end()) return;
    const ALuint voice = found->second;
    alSourcef(voice, AL_GAIN, source.Mute() ? 0.0f : source.Volume());
    // The clip runs forwards whatever the sign, as in the source's own time: -1.5 plays at 1.5,
    // and 0 becomes 0.01.
    alSourcef(voice, AL_PITCH, std::max(kLowestPitch, std::abs(source.Pitch())));
    alSourcei(voice, AL_LOOPING, source.Loop() ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // A voice that is held, paused or already run out has no running position to correct.
    if (state != AL_PLAYING) return;
    ALfloat heard = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &heard);
    // In a looping clip of 10 seconds, heard at 0.05 with the source at 9.95, this is 9.9;
    // measured across the loop it is 0.1, so the voice is left alone.
    float drift = std::abs(heard - source.Time());
    // A looping clip may be heard just past its start while the device is just before its end.
    if (source.Loop()) drift = std::min(drift, std::abs(source.Clip()->length - drift));
    // Small differences are let be, since each move of the position can be heard as a jump.
    if (drift > kDriftLimit) alSourcef(voice, AL_SEC_OFFSET, source.Time());
}

// The listener's gain scales the whole output, so the voices keep their own volumes for when sound
// returns.
void OpenAlBackend::SetMuted(bool muted) { alListenerf(AL_GAIN, muted ? 0.0f : 1.0f); }

void OpenAlBackend::SetPaused(bool paused) {
    if (paused == m_output->paused) return;
    m_output->paused = paused;
    if (paused) {
        for (const auto& [source, voice] : m_output->voices) {
            ALint state = 0;
            alGetSourcei(voice, AL_SOURCE_STATE, &state);
            // Only voices heard at this moment are held, so a source the game had paused stays
            // paused on return.
            if (state != AL_PLAYING) continue;
            alSourcePause(voice);
            m_output->held.push_back(voice);
        }
        return;
    }
    for (const ALuint voice : m_output->held) alSourcePlay(voice);
    m_output->held.clear();
}

// Falls back to the null backend, so the caller gets a usable backend even without a sound device.
std::unique_ptr<AudioBackend> OpenSoundOutput() {
    if (auto openAl = OpenAlBackend::Open()) return openAl;
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
