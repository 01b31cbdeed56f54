#pragma once
// Pictures the world's look draws with that no atlas holds, painted once per process: a white
// rounded card (tinted by a material) and a black-and-white checker.

namespace engine {
struct Sprite;
}

namespace baked_sprites {

const engine::Sprite& RoundedCard();
// Two rows of squares, `columns` across.
const engine::Sprite& Checker(int columns);

}  // namespace baked_sprites
