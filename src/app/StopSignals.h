#pragma once
// SIGINT and SIGTERM during a headless autoplay run: the handler only notes the signal; the
// loop sees it before the next frame, the run ends there and the report of the matches finished
// so far is written, marked as interrupted. A second signal ends the process at once.

namespace football {

void CatchStopSignals();
// The signal that asked the run to stop; 0 while none has.
int StopSignal();
// The exit status of a run stopped by a signal, as a shell reports one: 128 + the signal.
int StopExitCode();

}  // namespace football
