#!/usr/bin/env bash
# Installs the CouchDB-compatible test server (pouchdb-server, pinned) into a cache folder when it
# is missing, and prints the path of its start script. The stories' cloud tests start it on the
# loopback address with --in-memory. Exits 3 when the npm registry cannot be reached, so that the
# tests can skip with a reason instead of failing.
set -euo pipefail

VERSION=4.2.0
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CACHE="${TOPWORK_CACHE_DIR:-$ROOT/.cache}"
DIR="$CACHE/pouchdb-server-$VERSION"
BIN="$DIR/node_modules/pouchdb-server/bin/pouchdb-server"

if [ ! -f "$DIR/.complete" ] || [ ! -f "$BIN" ]; then
  if ! command -v npm >/dev/null 2>&1 || ! command -v node >/dev/null 2>&1; then
    echo "node and npm are not installed (scripts/deps.sh installs them)" >&2
    exit 3
  fi
  mkdir -p "$DIR"
  rm -f "$DIR/.complete"
  # A half-finished install from an interrupted run is started over.
  echo '{"name":"topwork-test-server","private":true}' >"$DIR/package.json"
  if ! npm install --prefix "$DIR" --no-audit --no-fund --omit=dev --no-save --loglevel=error \
      --fetch-retries=1 --fetch-timeout=60000 "pouchdb-server@$VERSION" >&2; then
    echo "npm could not install pouchdb-server@$VERSION (no registry?)" >&2
    exit 3
  fi
  touch "$DIR/.complete"
fi
echo "$BIN"
