#!/usr/bin/env bash
# A resize storm against kalmo's editor, on a demo board in a tmux pane: the window changes
# size 100 times within about a second (80x40 and 80x24 in turn, each a SIGWINCH), then rests at
# 80x40. Measured: kalmo's processor time over the storm, the bytes it wrote to the terminal,
# and how many times it drew the whole screen (each full redraw starts by clearing it).
# Targets: the changes are taken together -- at most 20 full redraws for the 100 changes -- and
# cost next to no processor time (at most 0.05 s).
# Usage: bench/terminal_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
. "$(dirname "$0")/pane.sh"
pane_kalmo "$build"
e2e_open_first_area "<F10>-Menu"
pid=$(tmux_command_pid)

start=$(record_pane)
before=$(cpu_ticks "$pid")
began=$(date +%s%N)
for i in $(seq 50); do
  tmux_resize 80 24
  sleep 0.005
  tmux_resize 80 40
  sleep 0.005
done
storm_ms=$(( ($(date +%s%N) - began) / 1000000 ))
last_row_has_hints() { tmux_capture | sed -n 40p | grep -qF "<F10>-Menu"; }
tmux_poll 10 last_row_has_hints
sleep 0.5
after=$(cpu_ticks "$pid")
end=$(stat -c %s "$work/out")
clears=$(tail -c +$((start + 1)) "$work/out" | grep -ao $'\e\\[2J' | wc -l)
cpu=$(ticks_as_seconds $((after - before)))
echo "100 window changes in $storm_ms ms: $cpu s of processor time, $((end - start)) bytes written, $clears full redraws"
status=0
figure resize-redraws "$clears" 20 "full redraws" "100 window changes in a second, editor open" || status=1
figure resize-cpu "$cpu" 0.05 "s of CPU" "processor time of those 100 window changes" || status=1
exit $status
