#include "engine/audio/openal_backend.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_stream.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

// OpenAL takes pitches above zero only.
constexpr float kLowestPitch = 0.01f;
// A voice coming back from a pause rises from silence over these frames.
constexpr int kRiseFrames = 6;
#ifndef __EMSCRIPTEN__
// While the device is lost, how often the default device is tried again.
constexpr int kReopenFrames = 60;
#endif

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct OpenAlBackend::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int frequency = 0;
    // Clips are held so that their address keys their buffer for as long as it lives.
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;
        ALuint name = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;
    std::unordered_map<const AudioSource*, ALuint> voices;
    // The voices playing a streamed clip, each with its queue.
    std::unordered_map<ALuint, std::unique_ptr<StreamedVoice>> streams;
    // Voices whose source ended in game time, heard to their end.
    std::vector<ALuint> finishing;
    std::vector<ALuint> idleVoices;
    // While the application is away: the voices to start again on return.
    bool paused = false;
    std::vector<ALuint> held;
    // Voices back from a pause and the frames they have risen for.
    std::unordered_map<ALuint, int> rising;
    bool muted = false;
    float mixGain = 1.0f;
    bool lost = false;
    int framesLost = 0;
    std::function<bool()> present;

    // Opens the default device, or OpenAL Soft's loopback, with its context made current; the
    // device and context in use stay as they are when none opens.
    bool Connect(bool toLoopback, int rate) {
        ALCdevice* opened = nullptr;
        std::vector<ALCint> attributes;
#ifndef __EMSCRIPTEN__
        if (toLoopback) {
            const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            opened = openLoopback ? openLoopback(nullptr) : nullptr;
            attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, rate, 0};
        } else
#endif
        {
            opened = alcOpenDevice(nullptr);
        }
        ALCcontext* made = opened ? alcCreateContext(opened, attributes.empty() ? nullptr : attributes.data()) : nullptr;
        if (!made || !alcMakeContextCurrent(made)) {
            if (made) alcDestroyContext(made);
            if (opened) alcCloseDevice(opened);
            if (context) alcMakeContextCurrent(context);
            return false;
        }
        Disconnect();
        alcMakeContextCurrent(made);
        device = opened;
        context = made;
        loopback = toLoopback;
        frequency = rate;
        return true;
    }

    // The context and device go, and with them every buffer and voice made in them.
    void Disconnect() {
        if (context) {
            alcMakeContextCurrent(context);
            streams.clear();
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        buffers.clear();
        voices.clear();
        finishing.clear();
        idleVoices.clear();
        held.clear();
        rising.clear();
    }

    void SetListenerGain() const { alListenerf(AL_GAIN, muted ? 0.0f : mixGain); }

    // The clip's buffer, uploaded on first use; 0 for a clip without samples.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers.find(clip.get()); found != buffers.end()) return found->second.name;
        if (clip->samples.empty()) return 0;
        ALuint name = 0;
        alGenBuffers(1, &name);
        alGetError();  // an earlier call's error is not this upload's
        alBufferData(name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->frequency);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("The sound card did not take the clip {0}; it plays silent", clip->name);
            alDeleteBuffers(1, &name);
            name = 0;
        }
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
        streams.erase(voice);
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        std::erase(held, voice);
        rising.erase(voice);
        idleVoices.push_back(voice);
    }

    // Finished voices go back to the idle ones once the card has played them to the end.
    void ReleaseFinished() {
        std::erase_if(finishing, [this](ALuint voice) {
            const ALint state = StateOf(voice);
            if (state == AL_PLAYING || state == AL_PAUSED) return false;
            Release(voice);
            return true;
        });
    }

    float RiseOf(ALuint voice) const {
        const auto found = rising.find(voice);
        return found == rising.end() ? 1.0f : static_cast<float>(found->second) / kRiseFrames;
    }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    auto output = std::make_unique<Output>();
    if (!output->Connect(false, 0)) {
        Log::Warning("No sound device could be opened; the game plays on without sound");
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(output)));
}

#ifndef __EMSCRIPTEN__
std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency) {
    auto output = std::make_unique<Output>();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !output->Connect(true, frequency)) {
        Log::Warning("OpenAL has no loopback device here");
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(output)));
}

void OpenAlBackend::Render(std::span<float> samples) {
    static const auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(m_output->device, "alcRenderSamplesSOFT"));
    render(m_output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

void OpenAlBackend::StandInForDevice(std::function<bool()> present) { m_output->present = std::move(present); }
#endif

OpenAlBackend::OpenAlBackend(std::unique_ptr<Output> output) : m_output(std::move(output)) {}

OpenAlBackend::~OpenAlBackend() {
    m_output->streams.clear();
    for (const auto& [source, voice] : m_output->voices) alDeleteSources(1, &voice);
    alDeleteSources(static_cast<ALsizei>(m_output->finishing.size()), m_output->finishing.data());
    alDeleteSources(static_cast<ALsizei>(m_output->idleVoices.size()), m_output->idleVoices.data());
    for (const auto& [clip, buffer] : m_output->buffers)
        if (buffer.name) alDeleteBuffers(1, &buffer.name);
    m_output->Disconnect();
}

void OpenAlBackend::Play(const AudioSource& source) {
    const ALuint voice = m_output->VoiceOf(source);
    if (!source.Clip()->encoded.empty()) {
        std::unique_ptr<StreamedVoice>& stream = m_output->streams[voice];
        if (!stream) stream = std::make_unique<StreamedVoice>(voice, source.Clip());
        stream->Start(source.Time(), source.Loop());
        Update(source);
    } else {
        const ALuint buffer = m_output->BufferOf(source.Clip());
        // Back at its start, not only stopped: the browser's OpenAL cannot seek a stopped voice.
        alSourceRewind(voice);
        ALint current = 0;
        alGetSourcei(voice, AL_BUFFER, &current);
        if (static_cast<ALuint>(current) != buffer) alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        Update(source);
        alSourcef(voice, AL_SEC_OFFSET, source.Time());
    }
    if (m_output->paused) {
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

void OpenAlBackend::Finish(const AudioSource& source) {
    const auto found = m_output->voices.find(&source);
    if (found == m_output->voices.end()) return;
    m_output->finishing.push_back(found->second);
    m_output->voices.erase(found);
}

void OpenAlBackend::Update(const AudioSource& source) {
    const auto found = m_output->voices.find(&source);
    if (found == m_output->voices.end()) return;
    const ALuint voice = found->second;
    const float gain = source.Mute() ? 0.0f : source.Volume();
    alSourcef(voice, AL_GAIN, gain * m_output->RiseOf(voice));
    alSourcef(voice, AL_PITCH, std::max(kLowestPitch, std::abs(source.Pitch())));
    // A streamed voice loops in its decoder: OpenAL would loop its queue.
    const auto stream = m_output->streams.find(voice);
    if (stream != m_output->streams.end()) stream->second->SetLoop(source.Loop());
    alSourcei(voice, AL_LOOPING, source.Loop() && stream == m_output->streams.end() ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::EndFrame(float mixGain) {
    WatchDevice();
    if (mixGain != m_output->mixGain) {
        m_output->mixGain = mixGain;
        m_output->SetListenerGain();
    }
    if (!m_output->paused && !m_output->lost)
        for (const auto& [voice, stream] : m_output->streams) stream->Feed();
    m_output->ReleaseFinished();
    if (m_output->paused) return;
    for (auto& [voice, frames] : m_output->rising) ++frames;
    std::erase_if(m_output->rising, [](const auto& rise) { return rise.second >= kRiseFrames; });
}

void OpenAlBackend::SetMuted(bool muted) {
    m_output->muted = muted;
    m_output->SetListenerGain();
}

void OpenAlBackend::SetPaused(bool paused) {
    if (paused == m_output->paused) return;
    m_output->paused = paused;
    if (paused) {
        const auto hold = [this](ALuint voice) {
            if (StateOf(voice) != AL_PLAYING) return;
            alSourcePause(voice);
            m_output->held.push_back(voice);
        };
        for (const auto& [source, voice] : m_output->voices) hold(voice);
        for (const ALuint voice : m_output->finishing) hold(voice);
        return;
    }
    // Back from the pause: each source's voice starts again where the game's time has it,
    // from silence; what had finished plays out where it was.
    const std::vector<ALuint> held = std::move(m_output->held);
    m_output->held.clear();
    const auto wasHeld = [&held](ALuint voice) { return std::find(held.begin(), held.end(), voice) != held.end(); };
    for (const auto& [source, voice] : m_output->voices)
        if (wasHeld(voice)) Restart(*source);
    for (const ALuint voice : m_output->finishing)
        if (wasHeld(voice)) alSourcePlay(voice);
}

void OpenAlBackend::Restart(const AudioSource& source) {
    m_output->rising[m_output->VoiceOf(source)] = 0;
    Play(source);  // rewound first: a voice started afresh takes its silent gain at once
}

void OpenAlBackend::ReleaseUnusedClips() {
    std::unordered_set<ALuint> used;
    const auto use = [&used](ALuint voice) {
        ALint buffer = 0;
        alGetSourcei(voice, AL_BUFFER, &buffer);
        used.insert(static_cast<ALuint>(buffer));
    };
    for (const auto& [source, voice] : m_output->voices) use(voice);
    for (const ALuint voice : m_output->finishing) use(voice);
    std::erase_if(m_output->buffers, [&used](const auto& entry) {
        const ALuint name = entry.second.name;
        if (name && used.contains(name)) return false;
        if (name) alDeleteBuffers(1, &name);
        return true;
    });
}

// A device that is gone is said once, then tried again about once a second.
void OpenAlBackend::WatchDevice() {
#ifndef __EMSCRIPTEN__
    Output& output = *m_output;
    if (output.loopback && !output.present) return;  // nothing unplugs a loopback
    if (!output.lost) {
        ALCint connected = ALC_TRUE;
        if (output.present) connected = output.present() ? ALC_TRUE : ALC_FALSE;
        else alcGetIntegerv(output.device, ALC_CONNECTED, 1, &connected);
        if (connected) return;
        Log::Warning("The sound device was lost; the game plays on and listens for a device to come back");
        output.lost = true;
        output.framesLost = 0;
    }
    if (++output.framesLost % kReopenFrames == 0) Reopen();
#endif
}

void OpenAlBackend::Reopen() {
    if (m_output->present && !m_output->present()) return;
    std::vector<const AudioSource*> playing;
    for (const auto& [source, voice] : m_output->voices) playing.push_back(source);
    if (!m_output->Connect(m_output->loopback, m_output->frequency)) return;
    m_output->lost = false;
    Log::Info("A sound device is back; the sound goes on there");
    m_output->SetListenerGain();
    for (const AudioSource* source : playing) Restart(*source);
}

// Falls back to the null backend, so the caller gets a usable backend even without a sound device.
std::unique_ptr<AudioBackend> OpenSoundOutput() {
    if (auto openAl = OpenAlBackend::Open()) return openAl;
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
