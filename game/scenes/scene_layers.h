#pragma once
// The engine layers of the game's scenes, one table so no two uses share a number. The two UI
// layers are in Consts::UILayer (5 shown, 8 hidden).

inline constexpr int kCountObjLayer = 9;
inline constexpr int kGroundLayer = 10;
