#pragma once
// The rank board after a won level: the player's stored coin total among the four rivals'.

// Opens the board window over the finish window, which it closes, filled for the level of that
// number just won; false when the scene has no window manager or the board cannot be built.
bool OpenRankBoard(int levelNumber);
