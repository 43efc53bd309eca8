#!/usr/bin/env bash
# smoke.sh BIN_DIR
# Starts the built game in a real window on a virtual display, and checks what only a window shows.
set -euo pipefail

game=$1/quibbel
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

fail() {
  echo "FAILED: $*" >&2
  cat "$work"/*.log >&2
  exit 1
}

eventually() { # WHAT COMMAND...
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    "${@:2}" && return
    sleep 0.2
  done
  fail "$1"
}

expect_refusal() { # PATTERN OPTION...
  local status=0
  timeout 30 "$game" "${@:2}" 2>"$work/refusal.log" || status=$?
  ((status == 2)) || fail "exit code $status instead of 2 where '$1' was expected"
  [ "$(wc -l <"$work/refusal.log")" = 1 ] || fail "more than one line where '$1' was expected"
  grep -q -e "$1" "$work/refusal.log" || fail "no message with '$1'"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quibbel$'); }

# The display's pixels lie in a file, after a header and a palette of less than 4 KB.
screen_is_colourful() {
  (($(od -An -v -j 4096 -w4 -tx4 "$work/Xvfb_screen0" | uniq | sort -u | wc -l) > 50))
}

expect_refusal './run gallery' --data-dir "$work/player"

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
eventually "the display did not start" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

expect_refusal 'no-such-option' --no-such-option
# A record that cannot be read is reported, and left where it is.
mkdir -p "$work/unreadable/preferences.json"
expect_refusal 'Cannot read .*preferences.json' --data-dir "$work/unreadable" --server 127.0.0.1:1
[ -d "$work/unreadable/preferences.json" ] || fail "the unreadable record was moved"

# Nothing listens on port 1, so the game stays on its loading screen.
options=(--data-dir "$work/player" --server 127.0.0.1:1 --content http://127.0.0.1:1)
(cd / && exec "$game" "${options[@]}") >"$work/game.log" 2>&1 &
game_pid=$!
started+=("$game_pid")
eventually "no window appeared" find_window
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \(.*\)x/\1 /p')
((width < height && height <= 768)) || fail "a window of ${width}x$height is not a fitting portrait"
eventually "nothing was painted" screen_is_colourful

expect_refusal 'Another window' "${options[@]}"

xdotool windowsize --sync "$window" 600 500 windowfocus --sync "$window" \
  mousemove --window "$window" 300 20 mousedown 1 mousemove_relative 20 20 mouseup 1 click 5 key a
eventually "nothing was painted after a resize" screen_is_colourful

kill "$game_pid" || fail "the game ended by itself"
wait "$game_pid" || fail "the game ended with code $?"
! grep -q 'Unhandled error' "$work/game.log" || fail "an error went unhandled"

# A terminal that closes hangs up on the game, which then quits as it does when asked to end.
(cd / && exec "$game" "${options[@]}") >"$work/hangup.log" 2>&1 &
game_pid=$!
started+=("$game_pid")
eventually "no window appeared again" find_window
kill -HUP "$game_pid" || fail "the game ended by itself"
wait "$game_pid" || fail "a hang-up ended the game with code $?"
grep -q 'nothing is lost' "$work/hangup.log" || fail "a hang-up did not quit and save"
echo "The window works."
