#!/usr/bin/env bash
# Installs what is missing, builds the game (without its tests) into
# build-game/ and starts it in the current folder, which holds its data files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" play
BUILD_DIR="$root/build-game" TARGET=kolvara bash "$root/scripts/build.sh" -DKOLVARA_TESTS=OFF -DKOLVARA_BENCH=OFF
exec "$root/build-game/windows/kolvara"
