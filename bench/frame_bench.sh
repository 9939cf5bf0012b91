#!/usr/bin/env bash
# Two figures of kalmo's frame, measured on a demo board in an 80x25 tmux pane:
#   1. processor time used while the main menu sits idle for 10 seconds (blocking wait);
#   2. bytes written to the terminal for one move of the menu highlight, against the number
#      of screen cells that move changes.
# Usage: bench/frame_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
. "$(dirname "$0")/pane.sh"
pane_kalmo "$build"
pid=$(tmux_command_pid)

before=$(cpu_ticks "$pid"); sleep 10; after=$(cpu_ticks "$pid")
idle=$(ticks_as_seconds $((after - before)))
echo "idle for 10 s: $idle s of processor time"

start=$(record_pane)
tmux_send Right
tmux_wait_for "Create Filelists" 5
sleep 0.5
end=$(stat -c %s "$work/out")
# The move repaints "Area Maintenance" (16 cells) and "Lists" (5 cells) in new colours and
# rewrites the help line (80 cells).
cells=101
bytes=$((end - start))
echo "one highlight move: $bytes bytes written (21 title cells recoloured, the help line rewritten)"
# Targets: an idle kalmo waits in the kernel (one clock tick of slack), and a key writes little
# more than the cells it changes: colour codes, a cursor move per run of cells. Drawing the
# whole screen again would be some 20 bytes per changed cell.
status=0
figure idle-cpu "$idle" 0.01 "s of CPU" "an idle kalmo in its main menu for 10 s" || status=1
figure key-bytes "$(awk -v b="$bytes" -v c="$cells" 'BEGIN { printf "%.2f", b / c }')" 2 \
  "bytes per changed cell" "terminal bytes for one move of the menu highlight" || status=1
exit $status
