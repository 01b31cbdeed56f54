#pragma once
// Bakes an atlas manifest's emoji into one page: each sprite's emoji shaped, drawn from the
// colour font and fitted (aspect kept, centred) into the sprite's size. Writes PREFIX.png and
// PREFIX.json, the layout:
//   {"page":"DishAtlas.png","width":1024,"height":1024,"sprites":{"dish_x":[x,y,width,height]}}
// with rectangles in page pixels from the bottom left. A sprite without emoji, or whose emoji
// the font cannot draw, is left out with a warning.

#include <filesystem>

// Returns the process exit status.
int BakeSpritePage(const std::filesystem::path& emojiFont, const std::filesystem::path& manifest,
                   const std::filesystem::path& outputPrefix);
