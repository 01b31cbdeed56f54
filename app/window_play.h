#pragma once
// Playing in the platform's window: the desktop's window, or the page's canvas in the browser.

#include "app/command_line.h"

#include <optional>
#include <ostream>

// Plays the options' game in a window and gives its exit status, or nullopt when no window opens
// (the reason said on standard error). In the browser the page goes on playing after the call,
// frame by frame, and the program's exit comes when the run is over.
std::optional<int> PlayInWindow(const CommandLine& options, std::ostream& report);
