/*
 * The handler only raises a flag, which the running game polls through QuitSignalled, so the
 * quitting work happens outside the handler.
 */
#include "app/quit_signal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_quitSignalled = 0;

void OnQuitSignal(int) { g_quitSignalled = 1; }

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return g_quitSignalled != 0; }
