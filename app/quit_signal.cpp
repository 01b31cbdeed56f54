/*
 * Turns the quit signals into a flag that the frame loop polls, because little else may be done
 * inside a handler.
 */
#include "app/quit_signal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_quitSignalled = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnQuitSignal(int) {
    g_quitSignalled = 1;
    // sigaction is safe in a handler; whichever quit signal comes next ends the process.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int signal : kQuitSignals) sigaction(signal, &fallback, nullptr);
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Each quit signal is held back while the handler runs, so a second one cannot cut in before
    // the defaults are restored.
    for (const int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() { return g_quitSignalled != 0; }
