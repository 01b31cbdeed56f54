#pragma once
// Pictures the world's look draws with that no atlas holds, painted once per process: a white
// rounded card (tinted by a material), a black-and-white checker, and the tick and the cross
// that mark a right and a wrong pickup.

namespace engine {
struct Sprite;
}

namespace baked_sprites {

const engine::Sprite& RoundedCard();
// Two rows of squares, `columns` across.
const engine::Sprite& Checker(int columns);
// A white disc with a bold tick (right) or cross (wrong) on it.
const engine::Sprite& PickupMark(bool right);

}  // namespace baked_sprites
