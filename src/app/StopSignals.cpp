/*
 * Turns SIGINT and SIGTERM into a flag that the frame loop polls, with the handler as its one
 * writer.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace football {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int signal) {
    if (g_signal != 0) {
        // Asked twice: the user wants out now, report or not.
        std::signal(signal, SIG_DFL);
        // The signal stays blocked while its handler runs, so this one takes effect on return.
        std::raise(signal);
        return;
    }
    g_signal = signal;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() {
    return g_signal;
}

int StopExitCode() {
    // SIGINT (2) gives 130.
    return g_signal == 0 ? 0 : 128 + g_signal;
}

}  // namespace football
