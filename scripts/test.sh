#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest:
# the normal build, then the core again under AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

BUILD_DIR="$root/build" bash "$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" --timeout 300

BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
  -DKOLVARA_SANITIZE=ON -DKOLVARA_QT=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" --timeout 600
