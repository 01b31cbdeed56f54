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
    // Rises to the volume the source has now, reaching it FadeTime seconds after 0. A source
    // that is not playing starts its clip from the beginning at volume 0; one that plays (a
    // fade-out turned back) goes on where it is and rises from `fromVolume`.
    static engine::Routine FadeIn(engine::Ref<engine::AudioSource> audioSource, float FadeTime,
                                  float fromVolume = 0.0f);
    // Down to `level` of the present volume within 0.05 s, held for holdTime, back within 0.6 s.
    static engine::Routine Duck(engine::Ref<engine::AudioSource> audioSource, float level, float holdTime);
};

}  // namespace Kavo::Audio
