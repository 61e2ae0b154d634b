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
  emscripten libfast-float-dev tcl
  chromium chromium-driver
)

# The web build compiles SQLite, Bullet and the clip decoders from Debian's
# source packages (scripts/web-deps.sh), which needs a deb-src entry for the
# same archive the machine installs from.
DEB_SRC_LIST=/etc/apt/sources.list.d/crust-courier-deb-src.sources
needs_deb_src() {
  ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/
}
add_deb_src() {
  local release
  release=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  cat >"$DEB_SRC_LIST" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -qq >/dev/null
}

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ] && ! needs_deb_src; then exit 0; fi

if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
  fi
  needs_deb_src && echo "No deb-src entry for the web build's sources: run this script as root once."
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if needs_deb_src; then
  echo "install-deps: adding a deb-src entry ($DEB_SRC_LIST)"
  add_deb_src
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
