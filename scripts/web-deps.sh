#!/usr/bin/env bash
# The compiled libraries of the WebAssembly build, made once from Debian's
# own sources (`apt-get source`) with emscripten and kept in a cache in the
# build tree: web-deps.sh [CACHE_DIR] (default build/web-deps).
#
#   CACHE_DIR/src/      the unpacked source packages
#   CACHE_DIR/prefix/   headers and static libraries, as `make install` lays them
#   CACHE_DIR/stamps/   one stamp per library; a library with a stamp is not rebuilt
#
# SDL 2 and Dear ImGui are for the page (the browser build) only.
#
# Header-only libraries (GLM, toml++, CLI11, stb, nlohmann-json, fast_float)
# are copied from the machine's Debian headers, so the web compiler never
# sees the rest of /usr/include.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=$(mkdir -p "${1:-$repo/build/web-deps}" && cd "${1:-$repo/build/web-deps}" && pwd)
jobs=${JOBS:-3}
src=$cache/src
prefix=$cache/prefix
stamps=$cache/stamps
mkdir -p "$src" "$prefix/include" "$prefix/lib" "$stamps"

if ! command -v emcmake >/dev/null; then
  echo "web-deps: emscripten is missing (scripts/install-deps.sh web installs it)" >&2
  exit 1
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

say() { echo "web-deps: $*" >&2; }

# The source tree of Debian source package $1 (unpacked on first use).
source_tree() {
  local package=$1
  local tree
  tree=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$tree" ]; then
    say "fetching the Debian source of $package"
    (cd "$src" && apt-get source -qq "$package" >"$src/$package.log" 2>&1) || {
      echo "web-deps: apt-get source $package failed (is there a deb-src entry? see $src/$package.log)" >&2
      exit 1
    }
    tree=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  fi
  echo "$tree"
}

# Configures, builds and installs a CMake project with emscripten's toolchain.
cmake_library() {
  local name=$1 tree=$2
  shift 2
  local build=$cache/build/$name
  # Configure checks run their programs under Node: emscripten's own choice
  # of emulator passes an option Node 20 no longer takes, and Node's fetch
  # cannot load a module from a path (so it is compiled synchronously).
  rm -rf "$build"
  emcmake cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DCMAKE_EXE_LINKER_FLAGS="-sWASM_ASYNC_COMPILATION=0" -DCMAKE_POLICY_DEFAULT_CMP0056=NEW "${launcher[@]}" "$@" >"$cache/build-$name.log" 2>&1
  cmake --build "$build" -j "$jobs" >>"$cache/build-$name.log" 2>&1
  cmake --install "$build" >>"$cache/build-$name.log" 2>&1
}

# Runs "build_$1" unless its stamp is there; a failure says where its log is.
library() {
  local name=$1
  [ -f "$stamps/$name" ] && return 0
  say "building $name (log: $cache/build-$name.log)"
  # A subshell outside any condition, so that set -e stops at the first failing step.
  local status=0
  set +e
  (set -e; "build_$name")
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "web-deps: building $name failed; the end of $cache/build-$name.log:" >&2
    tail -n 30 "$cache/build-$name.log" >&2
    exit 1
  fi
  touch "$stamps/$name"
}

build_headers() {
  local from
  for from in glm toml++ CLI nlohmann stb fast_float; do
    [ -d "/usr/include/$from" ] || { echo "web-deps: /usr/include/$from is missing (scripts/install-deps.sh)" >&2; return 1; }
    rm -rf "${prefix:?}/include/$from"
    cp -r "/usr/include/$from" "$prefix/include/$from"
  done
  : >"$cache/build-headers.log"
}

# The amalgamation is made by SQLite's own build natively (it needs tclsh),
# then compiled alone: no threads in the browser build, no loadable extensions.
build_sqlite3() {
  local tree build=$cache/build/sqlite3
  tree=$(source_tree sqlite3)
  mkdir -p "$build"
  (cd "$build" && "$tree/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h) \
    >"$cache/build-sqlite3.log" 2>&1
  local cc=(emcc)
  command -v ccache >/dev/null && cc=(ccache emcc)
  "${cc[@]}" -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$build/sqlite3.c" -o "$build/sqlite3.o" >>"$cache/build-sqlite3.log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
}

# Only the libraries the game links, in single precision as Debian's own
# libbullet-dev is built.
build_bullet() {
  cmake_library bullet "$(source_tree bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_EGL=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON
}

build_ogg() { cmake_library ogg "$(source_tree libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF; }

build_vorbis() { cmake_library vorbis "$(source_tree libvorbis)" -DBUILD_TESTING=OFF; }

# WAVE decoding only: no external codecs, programs or tests.
build_sndfile() {
  cmake_library sndfile "$(source_tree libsndfile)" -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF \
    -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DINSTALL_PKGCONFIG_MODULE=ON
}

# The window, input, audio and GL context in the page: SDL's own emscripten
# backends, without threads.
build_sdl2() {
  cmake_library sdl2 "$(source_tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

# Dear ImGui with its SDL2 and OpenGL 3 (here ES 3, WebGL 2) backends, as
# Debian's libimgui-dev lays it out: headers in include/imgui, one library.
build_imgui() {
  local tree build=$cache/build/imgui
  tree=$(source_tree imgui)
  rm -rf "$build" "$prefix/include/imgui"
  mkdir -p "$build" "$prefix/include/imgui/backends"
  cp "$tree"/*.h "$tree/misc/cpp/imgui_stdlib.h" "$prefix/include/imgui/"
  cp "$tree/backends/imgui_impl_sdl.h" "$tree/backends/imgui_impl_opengl3.h" \
    "$tree/backends/imgui_impl_opengl3_loader.h" "$prefix/include/imgui/backends/"
  local cxx=(em++)
  command -v ccache >/dev/null && cxx=(ccache em++)
  local source objects=()
  for source in "$tree"/imgui*.cpp "$tree/misc/cpp/imgui_stdlib.cpp" "$tree/backends/imgui_impl_sdl.cpp" \
    "$tree/backends/imgui_impl_opengl3.cpp"; do
    "${cxx[@]}" -O2 -DIMGUI_IMPL_OPENGL_ES3 -I"$tree" -I"$prefix/include" -I"$prefix/include/SDL2" \
      -c "$source" -o "$build/$(basename "$source" .cpp).o" >>"$cache/build-imgui.log" 2>&1
    objects+=("$build/$(basename "$source" .cpp).o")
  done
  emar rcs "$prefix/lib/libimgui.a" "${objects[@]}"
}

library headers
library sqlite3
library bullet
library ogg
library vorbis
library sndfile
library sdl2
library imgui
say "ready in $cache"
