#!/usr/bin/env bash
# Builds the browser version into build-web/ (the page, the game's .js and .wasm, and its
# preloaded resources with the baked art), installing emscripten first when it is missing.
# The baked art comes from the desktop build in build/, whose baker runs natively.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --web
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_WEB=ON >/dev/null
cmake --build build --target web
echo "Built build-web/; serve it with scripts/serve-web.sh"
