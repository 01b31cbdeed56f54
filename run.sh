#!/usr/bin/env bash
# Installs what the build needs, builds the game and runs it. Arguments go to the game;
# without any, it opens the window and you play (without a display it says so and the bot
# plays three levels headless).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target cooking-runner
exec build/bin/cooking-runner "$@"
