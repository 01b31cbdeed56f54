#pragma once
// Builds the world for the command line's options and runs it.

#include "app/command_line.h"

#include <ostream>

// The process exit status: 0 after a clean run, 1 when the game could not start or stopped on
// broken content or a stuck level. Level reports go to `report`.
int RunGame(const CommandLine& options, std::ostream& report);

// The most frames the run may take: --frames when given, else a generous budget per level (or
// for one level when no count is given). Wide enough for any count of levels.
long long FrameLimit(const CommandLine& options);
