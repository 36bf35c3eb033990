#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest:
# the normal build, then the core again under AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

BUILD_DIR="$root/build" bash "$root/scripts/build.sh" \
  -DKOLVARA_TESTS=ON -DKOLVARA_QT=ON -DKOLVARA_BENCH=ON -DKOLVARA_SANITIZE=OFF -DKOLVARA_FUZZ=OFF
ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$jobs" --timeout 300

BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
  -DKOLVARA_TESTS=ON -DKOLVARA_QT=OFF -DKOLVARA_SANITIZE=ON -DKOLVARA_FUZZ=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-asan" --output-on-failure --no-tests=error --parallel "$jobs" --timeout 600
