#!/usr/bin/env bash
# Frames per second and CPU time per frame of a full match picture (pitch, stands, 22 footballers,
# the referee, the ball, name labels and the in-match UI) at 1280x720, under a private Xvfb with
# Mesa's llvmpipe limited to two threads. The target is 60 fps or more.
#   bench/render_bench.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(scripts/build release)
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export SDL_AUDIODRIVER=dummy
echo "render_bench: llvmpipe threads $LP_NUM_THREADS, 1280x720, vsync off"
exec tests/platform/render/with_xvfb.sh "$dir/bench/render_bench" "$@"
