#!/usr/bin/env bash
# Runs a command on the display $DISPLAY under a small window manager
# (openbox), as a user's desktop has one: it frames, places and focuses the
# windows. The manager starts first and is running before the command does;
# it is stopped when the command ends, whose exit status is returned.
set -euo pipefail
: "${DISPLAY:?with-window-manager: no DISPLAY}"
command -v openbox >/dev/null || { echo "with-window-manager: openbox not installed" >&2; exit 1; }
# What the manager says, shown if it stops at start.
said=$(mktemp)
trap 'rm -f "$said"' EXIT
openbox --sm-disable >/dev/null 2>"$said" &
wm=$!
# Running once it names its check window on the root window.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "with-window-manager: openbox stopped at start on $DISPLAY:" >&2
    cat "$said" >&2
    exit 1
  fi
  sleep 0.1
done
rc=0
"$@" || rc=$?
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true
exit "$rc"
