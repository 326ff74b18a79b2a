#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
project=$(dirname "$(realpath "$0")")
source "$project/tools/packages.sh"

install_missing "${GAME_PACKAGES[@]}"
[[ -f $project/build/build.ninja ]] || cmake -S "$project" --preset play --log-level=WARNING
cmake --build "$project/build" --target mira
exec "$project/build/bin/mira" "$@"
