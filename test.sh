#!/usr/bin/env bash
# Installs what the build needs, builds everything (the browser build too, outside sanitizer
# builds) and runs every test through CTest.
# Warnings on our code are errors here. Extra arguments go to CMake's configure step (for
# example -DCOOKING_SANITIZE=ON); CXX picks the compiler.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh --web
build_dir="${BUILD_DIR:-build}"
# Sanitizer builds: leaks inside the system's GL driver are not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_WERROR=ON -DCOOKING_WEB=ON "$@" >/dev/null
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
