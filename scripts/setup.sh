#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run Kolvara.
# Packages already installed are skipped; nothing is done when all are there.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev xvfb xauth
          clang libclang-rt-14-dev)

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
