# Shared by the benchmarks that watch kalmo in a tmux pane (sourced from bash, in place of
# figures.sh, which it brings along): kalmo started on a demo board, the processor time it uses
# and the bytes it writes to the terminal.
. "$(dirname "${BASH_SOURCE[0]}")/figures.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/tmux_lib.sh"

# pane_kalmo BUILD: tmux and BUILD's make_board and kalmo at hand, a scratch $work (the tmux
# server ends with it), and BUILD's kalmo on a demo board in $work/board in an 80x25 pane, up
# to the main menu.
pane_kalmo() {
  need_tools tmux
  need_built "$1" make_board kalmo
  make_work_dir tmux_stop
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
