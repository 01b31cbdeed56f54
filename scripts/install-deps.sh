#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: quiet when everything is there.
# --web adds the browser build's toolchain and test browser (emscripten, chromium), for the
# test command and scripts/build-web.sh; playing on the desktop needs neither.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libglm-dev
  libpng-dev libimath-dev
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libstb-dev libfreetype-dev libharfbuzz-dev fonts-noto-color-emoji fonts-noto-core fonts-comfortaa
  libopenal-dev sox
  xvfb xauth xdotool
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten chromium)
fi

# The browser tests' driver for that Chromium, from the npm registry, at the locked version.
install_web_tests() {
  local folder="$(dirname "$0")/../tests/web"
  [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ] && return 0
  echo "Installing the browser tests' npm packages" >&2
  npm ci --prefix "$folder" --no-audit --no-fund --loglevel=error >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  if [ "${1:-}" = "--web" ]; then install_web_tests; fi
  exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
if [ "${1:-}" = "--web" ]; then install_web_tests; fi
