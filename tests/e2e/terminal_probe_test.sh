#!/usr/bin/env bash
# End-to-end: the terminal probe in tmux. Keys of every family arrive as their BIOS codes, an
# injected mouse report arrives as a click, and after SIGTERM the terminal is back to normal.
# Usage: terminal_probe_test.sh PROBE. Exit 77 (skipped) when tmux is not installed.
set -u
probe=$1
. "$(dirname "$0")/tmux_lib.sh"
e2e_begin probe

tmux_start "$probe" || { echo "tmux could not start"; exit 1; }
tmux_wait_for "ready" || exit 1
[ "$(tmux_pane_format '#{alternate_on} #{mouse_button_flag} #{mouse_sgr_flag}')" = "1 1 1" ] ||
  fail "alternate screen and mouse reporting are not on"

count=0
expect_key() {  # tmux key name, expected BIOS code
  count=$((count + 1))
  tmux_send "$1"
  tmux_wait_for "#$count key 0x$2" 5 || fail "$1 did not arrive as 0x$2"
}

expect_key a 1E61
expect_key Enter 1C0D
expect_key Escape 011B
expect_key BSpace 0E08
expect_key BTab 0F00
expect_key F1 3B00
expect_key F5 3F00
expect_key S-F10 5D00
expect_key C-F1 5E00
expect_key M-F12 8C00
expect_key C-Left 7300
expect_key M-Up 9800
expect_key PPage 4900
expect_key C-c 2E03
expect_key C-s 1F13
expect_key M-x 2D00
expect_key M-1 7800
expect_key C-Enter 1C0A
expect_key C-BSpace 0E7F
expect_key C-Tab 9400

count=$((count + 1))
tmux_send_hex c3 a9   # UTF-8 e acute, code page 437 byte 0x82
tmux_wait_for "#$count key 0x0082" 5 || fail "a UTF-8 character did not arrive as its CP437 key"

count=$((count + 1))
tmux_send_hex 1b 5b 3c 30 3b 31 30 3b 35 4d 1b 5b 3c 30 3b 31 30 3b 35 6d  # left press+release at 10,5
tmux_wait_for "#$count left click at 10,5" 5 || fail "the left click did not arrive"
count=$((count + 1))
tmux_send_text $'\e[<2;20;7M\e[<2;20;7m'
tmux_wait_for "#$count right click at 20,7" 5 || fail "the right click did not arrive"

kill -TERM "$(tmux_command_pid)"
status=$(tmux_wait_exit 10) || exit 1
[ "$status" = 143 ] || fail "exit status after SIGTERM is $status, expected 143"
tmux_terminal_restored || fail "the terminal was not restored after SIGTERM"

e2e_end "terminal probe"
