#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Idempotent and quiet when everything is present. Without root it prints the
# one apt-get line to run instead.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  libsqlite3-dev
  libglm-dev
  libbullet-dev
  libtomlplusplus-dev
  libcli11-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libopenal-dev libstb-dev libsndfile1-dev libvorbis-dev
  espeak-ng
  libsdl2-dev libepoxy-dev libimgui-dev fonts-dejavu-core fonts-lato fonts-league-spartan
  xvfb xauth libgl1-mesa-dri
  desktop-file-utils dpkg-dev
  nlohmann-json3-dev
  clang libclang-rt-14-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
