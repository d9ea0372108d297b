#!/usr/bin/env bash
# Runs a command against a private Xvfb server: starts it on a display it picks itself (safe when
# tests run in parallel), waits until it accepts clients, runs the command with SDL's X11 driver,
# then stops the server by its PID. Exit code: the command's.
set -uo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "with_xvfb: Xvfb is missing (scripts/setup installs it)" >&2
  exit 1
fi

fdfile=$(mktemp)
# -noreset: the server would otherwise reset whenever its last client leaves, refusing the next.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$fdfile" 2>/dev/null &
xvfb_pid=$!
stop_server() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -f "$fdfile"
}
trap stop_server EXIT

display=""
for _ in $(seq 1 200); do
  display=$(tr -dc '0-9' <"$fdfile")
  [ -n "$display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with_xvfb: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
[ -n "$display" ] || { echo "with_xvfb: Xvfb gave no display" >&2; exit 1; }

DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$@"
exit $?
