#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for one purpose:
#   play  build and start the game
#   test  build and run every test (the benchmarks are built too, so that
#         they keep compiling)
#   fuzz  build the fuzz targets with clang
#   soak  build the self-play soak under the sanitizers
# Packages already installed are skipped; nothing is done when all are there.
set -euo pipefail

case "${1:-}" in
  play) packages=(g++ cmake ninja-build qt6-base-dev) ;;
  test) packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev) ;;
  fuzz) packages=(clang libclang-rt-14-dev cmake ninja-build) ;;
  soak) packages=(g++ cmake ninja-build) ;;
  *)
    echo "usage: $0 play|test|fuzz|soak" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
