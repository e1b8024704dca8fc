#!/usr/bin/env bash
# Installs what is missing, builds the application (not the tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh topwork
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Top Work is built (build/topwork), but no display is available: set DISPLAY or WAYLAND_DISPLAY (or run it on a desktop session) to start it." >&2
  exit 2
fi
exec build/topwork
