#!/usr/bin/env bash
# Two figures of kalmo's frame, measured on a demo board in an 80x25 tmux pane:
#   1. processor time used while the main menu sits idle for 10 seconds (blocking wait);
#   2. bytes written to the terminal for one move of the menu highlight, against the number
#      of screen cells that move changes.
# Usage: bench/frame_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/e2e/tmux_lib.sh"
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
"$build/make_board" "$work/board" > /dev/null
tmux_start env KALMO_HOME="$work/board" KALMO_DRIVE_C="$work/board" "$build/kalmo"
tmux_wait_for "Lets you choose an area to work on"
pid=$(tmux_command_pid)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks "$pid"); sleep 10; after=$(ticks "$pid")
echo "idle for 10 s: $(echo "scale=3; ($after - $before) / $hz" | bc) s of processor time"

tmux_e2e pipe-pane -O -t "$TMUX_E2E_SESSION" "cat >> '$work/out'"
sleep 0.5
start=$(stat -c %s "$work/out" 2>/dev/null || echo 0)
tmux_send Right
tmux_wait_for "Create Filelists" 5
sleep 0.5
end=$(stat -c %s "$work/out")
# The move repaints "Area Maintenance" (16 cells) and "Lists" (5 cells) in new colours and
# rewrites the help line (80 cells).
echo "one highlight move: $((end - start)) bytes written (21 title cells recoloured, the help line rewritten)"
