#pragma once
// The recipe types a level draws from: the recipe table's keys in the table's order, so a
// recipe is added by content alone.

#include <string>
#include <vector>

// Reads the recipe table of the world's resources; empty, after the table's error line, when
// it does not load (the game's controller then stops the game at its first Init).
std::vector<std::string> LevelRecipeTypes();
