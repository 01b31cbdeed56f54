#pragma once
// GameState: the level's state, walked by the game flow from Init through Play to Finish. It
// lives with the bus because event payloads carry it.

enum class GameState : int {
    Init = 0,
    Play = 1,
    Finish = 2,
    Failed = 3,  // defined; the flow never enters it
};
