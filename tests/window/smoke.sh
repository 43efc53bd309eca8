#!/usr/bin/env bash
# smoke.sh BIN_DIR
# Starts the built game in a real window on a virtual display, and checks what only a window shows.
set -euo pipefail

game=$1/quibbel
work=$(mktemp -d)
started=()
trap 'stop_started; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

fail() {
  echo "FAILED: $*" >&2
  cat "$work"/*.log >&2
  exit 1
}

# Every wait here is bounded: a program that does not end when it should is a failure, not a hang.
limit=30

# Waits for a program started here to end, for at most $limit seconds, and sets `status` to its exit
# code.
await_exit() { # WHAT PID
  sleep "$limit" &
  local timer=$! ended=''
  status=0
  wait -n -p ended "$2" "$timer" || status=$?
  [[ $ended == "$2" ]] || fail "$1 within $limit seconds"
  kill "$timer" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  forget "$2"
}

forget() { # PID
  local kept=() pid
  for pid in "${started[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  started=("${kept[@]}")
}

# Asks what is still running to end, and kills what has not ended a few seconds later.
stop_started() {
  ((${#started[@]})) || return 0
  kill "${started[@]}" 2>/dev/null || true
  sleep 10 &
  local timer=$! pid ended='' expired=0
  for pid in "${started[@]}"; do
    ((expired)) || wait -n -p ended "$pid" "$timer" 2>/dev/null || true
    if ((expired)) || [[ $ended == "$timer" ]]; then
      expired=1
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  kill "$timer" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
}

eventually() { # WHAT COMMAND...
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    "${@:2}" && return
    sleep 0.2
  done
  fail "$1"
}

expect_refusal() { # PATTERN OPTION...
  local status=0
  timeout "$limit" "$game" "${@:2}" 2>"$work/refusal.log" || status=$?
  ((status == 2)) || fail "exit code $status instead of 2 where '$1' was expected"
  [ "$(wc -l <"$work/refusal.log")" = 1 ] || fail "more than one line where '$1' was expected"
  grep -q -e "$1" "$work/refusal.log" || fail "no message with '$1'"
}

find_window() { window=$(timeout "$limit" xdotool search --onlyvisible --name '^Quibbel$'); }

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
read -r width height < <(timeout "$limit" xdotool getwindowgeometry "$window" |
  sed -n 's/.*Geometry: \(.*\)x/\1 /p')
((width < height && height <= 768)) || fail "a window of ${width}x$height is not a fitting portrait"
eventually "nothing was painted" screen_is_colourful

expect_refusal 'Another window' "${options[@]}"

timeout "$limit" xdotool windowsize --sync "$window" 600 500 windowfocus --sync "$window" \
  mousemove --window "$window" 300 20 mousedown 1 mousemove_relative 20 20 mouseup 1 click 5 key a
eventually "nothing was painted after a resize" screen_is_colourful

kill "$game_pid" || fail "the game ended by itself"
await_exit "the game did not end when asked" "$game_pid"
((status == 0)) || fail "the game ended with code $status"
! grep -q 'Unhandled error' "$work/game.log" || fail "an error went unhandled"

# A terminal that closes hangs up on the game, which then quits as it does when asked to end. A
# hang-up that is ignored here, as under nohup, stays ignored in the game, as it should; a shell
# cannot undo that for its children, so the game is started with the signal's default.
if ! command -v perl >/dev/null; then
  echo "The hang-up check is skipped: perl, which starts the game as a terminal would, is missing."
else
  (cd / && exec perl -e '$SIG{HUP} = "DEFAULT"; exec @ARGV or die "$ARGV[0]: $!\n"' \
    "$game" "${options[@]}") >"$work/hangup.log" 2>&1 &
  game_pid=$!
  started+=("$game_pid")
  eventually "no window appeared again" find_window
  kill -HUP "$game_pid" || fail "the game ended by itself"
  await_exit "a hang-up did not end the game" "$game_pid"
  ((status == 0)) || fail "a hang-up ended the game with code $status"
  grep -q 'nothing is lost' "$work/hangup.log" || fail "a hang-up did not quit and save"
fi
echo "The window works."
