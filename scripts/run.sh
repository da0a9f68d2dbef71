#!/usr/bin/env bash
# Sets up, builds and runs the host program with the plug-in: its window when there
# is a display, otherwise the list of action types and a picture of every panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
host=${BUILD_DIR:-build}/bin/brivanto-host
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$host"
fi
"$host" --list
"$host" --render out/panels
echo "Pictures of the 58 panels are in out/panels/, their further tab pages in out/panels/pages/"
