#pragma once
// The looks of the game's particles: gold sparkles rising from the served dish, and confetti
// in the palette's colours bursting at a win.

namespace engine {
class ParticleSystem;
}

namespace particle_looks {

void Sparkles(engine::ParticleSystem& system);
void Confetti(engine::ParticleSystem& system);

}  // namespace particle_looks
