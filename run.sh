#!/usr/bin/env bash
# Installs what the build needs, builds the game and runs it. Arguments go to the game;
# without any, it plays three perfect levels headless (the game has no window yet).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target cooking-runner
if [ $# -eq 0 ]; then
  set -- --headless --autoplay=perfect --levels 3 --seed 1
fi
exec build/bin/cooking-runner "$@"
