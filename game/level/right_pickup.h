#pragma once
// Whether an ingredient is a right pickup for the level being played: one of its recipe's, or
// any at all when the level takes a random dish.

#include <string>

bool IsRightPickup(const std::string& ingredientKey);
