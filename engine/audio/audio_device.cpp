#include "engine/audio/audio_device.h"

namespace engine {

void AudioDevice::Step(float deltaTime) { (void)deltaTime; }

}  // namespace engine
