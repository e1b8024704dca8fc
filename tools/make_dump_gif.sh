#!/usr/bin/env bash
# Regenerates assets/dump.gif, the backup steps as the application itself shows them: the main
# screen, the backup section of the settings, the recovery question and the message after it.
# Needs nothing but this repository's build (offscreen, the in-memory store, sample habits).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh topwork_screenshot topwork_gif >/dev/null
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

# shot <picture> <screenshot options...>
shot() {
  local out=$1
  shift
  QT_QPA_PLATFORM=offscreen build/topwork_screenshot --out "$frames/$out" --demo --size 360x560 \
    "$@" >/dev/null 2>&1
}

shot main.png --route / --wait 900
shot settings.png --route /settings --wait 900
# Grabbed before the habit cards' hint would show.
shot question.png --route /settings --click dump_restore --wait 500
shot restored.png --route /settings --click dump_restore --click positiveButton --wait 700

build/topwork_gif --out assets/dump.gif --width 300 --palette median \
  "$frames/main.png:1500" "$frames/settings.png:2000" "$frames/question.png:2500" \
  "$frames/restored.png:2500"
