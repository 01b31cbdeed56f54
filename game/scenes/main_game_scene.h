#pragma once
// The game scene: one level of the runner. The track with its ground, the character, the
// camera rig, the door-pair builder, the result stage with the judge and the finish line, the
// windows' manager and the atlases, and the level's controller.

namespace engine {
class World;
}

// Where the first door pair stands, and the track's size. The walls stand at the door pairs'
// outer posts, so the chef passes every pair through one of its two doors.
inline constexpr float kFirstDoorZ = 14.0f;
inline constexpr float kTrackHalfWidth = 2.8f;
inline constexpr float kTrackLength = 260.0f;  // room for the level plan's longest levels
// The finish line, measured back from the result stage: far enough that the chef stops short of
// the result's view, which comes down past him.
inline constexpr float kFinishLineBeforeStage = 6.0f;

void BuildMainGameScene(engine::World& world);
// Starts decoding the baked pages of the scene's atlases, to be taken when it loads.
void ReadGameAtlasesAhead(engine::World& world);
