#pragma once
// SIGTERM, SIGINT and SIGHUP ask the running game to quit cleanly (preferences saved, exit
// status 0) instead of ending the process where it stands. The first one puts back the default
// action, so a second Ctrl+C ends a quit that hangs.

void CatchQuitSignals();
bool QuitSignalled();
