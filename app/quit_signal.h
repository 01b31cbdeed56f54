#pragma once
// SIGTERM and SIGINT ask the running game to quit cleanly (preferences saved, exit status 0)
// instead of ending the process where it stands.

void CatchQuitSignals();
bool QuitSignalled();
