#!/usr/bin/env bash
# Builds the self-play soak under AddressSanitizer and UBSan (build-soak/, or
# $BUILD_DIR) and plays the given number of games (default 2000), computer on
# both sides at strengths 2 and 3 in learning mode, in a fresh working folder
# <build>/soak/, which is kept for a look afterwards. $SEED repeats a run.
# Not part of CI.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
games="${1:-2000}"
build="${BUILD_DIR:-$root/build-soak}"

bash "$root/scripts/setup.sh" soak
cmake -S "$root" -B "$build" -G Ninja -DKOLVARA_SANITIZE=ON -DKOLVARA_QT=OFF -DKOLVARA_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kolvara_soak

work="$build/soak"
rm -rf "$work"
mkdir -p "$work"
"$build/tools/kolvara_soak" "$games" "$work" ${SEED:+"$SEED"}
