#pragma once
// AudioFadeScript: the volume ramps of the music, as frame-stepped routines. The caller starts
// one on its own component; the first step runs at once, each later step once per frame. A
// ramp whose source is destroyed ends quietly.

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/routines.h"

namespace Kavo::Audio {

class AudioFadeScript {
public:
    AudioFadeScript() = delete;

    // Falls by the start volume every FadeTime seconds; at 0 the source stops and gets its
    // start volume back.
    static engine::Routine FadeOut(engine::Ref<engine::AudioSource> audioSource, float FadeTime);
    // Starts the source at volume 0 and rises to the volume it had, by 0.2 every FadeTime
    // seconds (0.05 when that volume is below 0.2).
    static engine::Routine FadeIn(engine::Ref<engine::AudioSource> audioSource, float FadeTime);
};

}  // namespace Kavo::Audio
