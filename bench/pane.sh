# Shared by the benchmarks that watch kalmo in a tmux pane (sourced from bash after
# figures.sh and make_work_dir tmux_stop): kalmo started on a demo board, the processor time it
# uses and the bytes it writes to the terminal.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/tmux_lib.sh"

# pane_kalmo BUILD: BUILD's make_board writes a demo board into $work/board and BUILD's kalmo
# runs on it in an 80x25 pane, up to the main menu.
pane_kalmo() {
  make_board="$1/make_board" kalmo="$1/kalmo" board="$work/board"
  e2e_make_board "$board"
  e2e_start_kalmo
}

# cpu_ticks PID: the clock ticks of processor time (user and system) the process has used.
cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

# ticks_as_seconds TICKS: those ticks in seconds, with two decimals.
ticks_as_seconds() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }'
}

# record_pane: from now on the pane's output is appended to $work/out; prints its size once
# the output of the start has settled.
record_pane() {
  tmux_e2e pipe-pane -O -t "$TMUX_E2E_SESSION" "cat >> '$work/out'"
  sleep 0.5
  stat -c %s "$work/out" 2>/dev/null || echo 0
}
