#pragma once
// Builds the world for the command line's options and runs it.

#include "app/command_line.h"

// The process exit status: 0 after a clean run, 1 when the game could not start.
int RunGame(const CommandLine& options);
