#pragma once
// Rounded corners for panels: a white disc picture whose quarters are the corners of a
// nine-slice panel and whose middle row and column stretch along its edges and centre.

#include <memory>

namespace engine {

class Texture2D;

// The disc fills the texture, its edge anti-aliased; the middle texels are fully opaque.
std::shared_ptr<const Texture2D> MakeRoundedCornerTexture();

}  // namespace engine
