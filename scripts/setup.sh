#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (bookworm).
set -euo pipefail
packages=(build-essential cmake ninja-build clang libclang-rt-14-dev
          qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5svg5
          libkf5syntaxhighlighting-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
