#!/bin/bash
# Builds the fuzzers and runs each for a bounded time: run.sh [SECONDS], 30 by default.
# What they learn is kept in build/fuzz/corpus, and an input that fails in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-30}
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: ./run fuzz [SECONDS]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzzers

status=0
for name in client server_codec server_routes; do
  log=build/fuzz/$name.log
  mkdir -p "build/fuzz/corpus/$name" build/fuzz/findings
  if "build/fuzz/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -max_len=768 -len_control=0 \
    -dict=tools/fuzz/wire.dict -artifact_prefix="build/fuzz/findings/$name-" \
    "build/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "$name: nothing found. $(tail -n 1 "$log")"
  else
    tail -n 40 "$log"
    echo "$name: FAILED; the whole report is in $log"
    status=1
  fi
done
exit $status
