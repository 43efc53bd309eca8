#!/usr/bin/env bash
# Fails when an include points in the wrong direction.
cd "$(dirname "$0")/.." || exit 1
status=0

forbid() { # FOLDER PATTERN REASON
  if grep -rsnE "^#include $2" "$1"; then
    echo "error: $3" >&2
    status=1
  fi
}

higher='core|net|data|ui|screens|app|server|tools|tests'
for layer in engine core net data ui screens app; do
  higher=${higher#"$layer|"}
  forbid "src/$layer" "\"($higher)/" "src/$layer may include only the layers below it"
  [ "$layer" = engine ] ||
    forbid "src/$layer" '<(SDL|cairo|pango|curl|boost/(beast|asio))' "only the engine includes these"
done
forbid server '"(core|net|data|ui|screens|app)/' "the server shares no game code with the client"
exit $status
