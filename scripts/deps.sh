#!/usr/bin/env bash
# Installs the Debian packages Wildwood Hunt builds, tests and runs with.
# Idempotent: does nothing when every package is present, otherwise runs
# apt-get update once and installs what is missing (with sudo when not root).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev librecast-dev libimgui-dev libstb-dev
  libopenal-dev libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-bebas-neue fonts-league-spartan fonts-roboto-unhinted fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libegl-mesa0 mesa-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
