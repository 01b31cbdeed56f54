#!/usr/bin/env bash
# Serves the browser build (build-web/, made by scripts/build-web.sh) on 127.0.0.1 for a person
# to open: each file as its brotli or gzip copy (made by the build) to a browser that takes it,
# with its Content-Encoding, and a validator so revalidations cost no body. An optional argument
# picks the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/cooking-runner.js ] || { echo "No browser build yet: run scripts/build-web.sh first" >&2; exit 1; }
exec node tests/web/static_server.mjs build-web "${1:-8080}"
