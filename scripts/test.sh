#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
# The stories' cloud tests run against a CouchDB-compatible server (pouchdb-server, pinned), which
# is installed once into .cache/; without the npm registry those tests are skipped.
if ! scripts/docdb-server.sh >/dev/null; then
  echo "The test document-database server could not be installed; its tests will be skipped." >&2
fi
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
