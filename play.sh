#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/setup.sh"
"$root/tools/build.sh" release brimwald
exec "$root/build/release/brimwald" "$@"
