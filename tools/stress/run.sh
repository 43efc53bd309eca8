#!/usr/bin/env bash
# run.sh BIN_DIR JOBS: the long trials of whole clients, several at a time.
set -euo pipefail

{
  for seed in {1..40}; do echo "monkey --seed $seed --actions 5000"; done
  for seed in {1..20}; do echo "hostile --seed $seed --actions 3000"; done
  # A run of cuts ends by itself at the game's last message.
  for first in {1..1000..50}; do echo "cuts --seed $first --runs 50"; done
  echo "kills --actions 100"
} | xargs -L 1 -P "$2" "$1/quibbel-stress"
