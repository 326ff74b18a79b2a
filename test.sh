#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. It needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/packages.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

find Classes desktop engine proj.android tests tools \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +

cmake --preset release --log-level=WARNING
cmake --build build

# What is about memory and undefined behaviour runs once more, under the sanitizers.
cmake --preset sanitize --log-level=WARNING
cmake --build build-sanitize --target sanitized_tests
ctest --test-dir build-sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error --label-regex sanitized

ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
