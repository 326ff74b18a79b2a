#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. It needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/packages.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset release --log-level=WARNING
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
