#!/usr/bin/env bash
# with_local_server.sh SERVER GAME [OPTION...]
# Runs the game against the local server. The first window starts the server, later ones share it,
# and it stops when the last has closed.
set -euo pipefail

if (($# < 2)); then
  echo "usage: ${0##*/} quibbel-server quibbel [OPTION...]" >&2
  exit 2
fi

server=$1
shift
port=7700
state=${XDG_DATA_HOME:-$HOME/.local/share}/quibbel-server

fail() {
  printf 'run: %s\n' "$*" >&2
  exit 2
}

port_is_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

server_answers() {
  # shellcheck disable=SC2016 # The inner shell expands the port.
  timeout 2 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$0" &&
    printf "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n" >&3 &&
    grep -qi quibbel <&3' "$port" 2>/dev/null
}

# Every window holds a shared lock on one file, so an exclusive lock is granted after the last.
# The keeper has a process group of its own, so that Ctrl+C in one terminal spares other players.
start_keeper() {
  set -m
  (
    trap '' HUP
    "$server" --port "$port" --data-dir "$state" &
    exec 7>"$state/windows.lock"
    flock --exclusive 7
    kill $! 2>/dev/null && wait $!
  ) </dev/null >"$state/server.log" 2>&1 8>&- 9>&- &
  set +m
}

start_server() {
  start_keeper
  for _ in {1..100}; do
    server_answers && return
    sleep 0.1
  done
  fail "the local server did not start; see $state/server.log"
}

# Only the server's own folder is private; the folders above it keep their usual modes.
mkdir -p "${state%/*}"
(umask 077 && mkdir -p "$state")
exec 8>"$state/windows.lock" 9>"$state/start.lock"
flock --shared 8
flock --exclusive 9
if ! port_is_taken; then
  start_server
elif ! server_answers; then
  fail "port $port is taken by another program; free it, or name a server with --server HOST:PORT"
fi
exec 9>&-

# The lock stays with this script: a browser that the game opens must not keep the server alive.
"$@" --server "127.0.0.1:$port" 8>&-
