/*
 * Loads clips through the current world: its audio device holds the cache, its resources find the
 * file.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    World& world = World::Current();
    return world.GetAudio().Clips().Load(world.GetResources(), path);
}

}  // namespace engine
