#!/usr/bin/env bash
# The web build's libraries — zlib, SDL2, SDL2_image, SDL2_mixer and libplist — built with
# Debian's Emscripten from Debian's own source packages, of the versions the desktop build links,
# into a cache outside the clone. The cache is keyed by those versions, Emscripten's and this
# script's own text, so a second build (CI's next run) finds them there and builds nothing.
#
# Sourced by web.sh and test.sh: `quillaby_web_deps` prints the prefix (include/, lib/) on its
# standard output and logs what it does on standard error. Run alone, it does the same.
# QUILLABY_WEB_DEPS_CACHE overrides the cache folder.
set -euo pipefail

# The Debian source packages, named by the -dev package whose installed version they must match.
QUILLABY_WEB_SOURCES=(
  zlib1g-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libplist-dev
)

quillaby_web_deps_script="${BASH_SOURCE[0]}"

# quillaby_source_of DEV_PACKAGE: "source=version" of the installed package, for apt-get source.
quillaby_source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# quillaby_upstream_version DEV_PACKAGE: "2.6.3" of "2.6.3+dfsg-1".
quillaby_upstream_version() {
  dpkg-query -W -f='${Version}' "$1" | sed -E 's/^[0-9]+://; s/[+~-].*//'
}

# quillaby_web_deps_key: a short hash of everything the built libraries depend on.
quillaby_web_deps_key() {
  {
    for p in "${QUILLABY_WEB_SOURCES[@]}"; do quillaby_source_of "$p"; echo; done
    emcc --version | head -n 1
    cat "$quillaby_web_deps_script"
  } | sha256sum | cut -c1-16
}

# quillaby_as_root COMMAND...: runs the command as root, or through sudo.
quillaby_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# quillaby_ensure_deb_src: apt-get source needs a deb-src entry for Debian's archive. Where none
# is configured, one is made from the machine's own deb entries for it (the same mirror, suites
# and components), and the package lists are fetched again.
quillaby_ensure_deb_src() {
  if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  echo "quillaby: adding a deb-src entry for Debian's archive (apt-get source needs one)" >&2
  local entry
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    entry=$(sed -E 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
    printf '%s\n' "$entry" | quillaby_as_root tee /etc/apt/sources.list.d/quillaby-deb-src.sources >/dev/null
  else
    entry=$(grep -hE '^deb .*debian' /etc/apt/sources.list | sed -E 's/^deb /deb-src /')
    printf '%s\n' "$entry" | quillaby_as_root tee /etc/apt/sources.list.d/quillaby-deb-src.list >/dev/null
  fi
  quillaby_as_root apt-get update -qq
}

# quillaby_timed NAME COMMAND...: runs the command with its output in the build log, and says
# how long it took (the figures CI's budget is planned with).
quillaby_timed() {
  local name=$1 start
  shift
  start=$(date +%s)
  # Apart from the caller's test, so that the first failing command stops the step.
  ( set -e; "$@" ) >>"$quillaby_web_log" 2>&1 &
  if ! wait $!; then
    echo "quillaby: building $name for the web failed; the log: $quillaby_web_log" >&2
    tail -n 30 "$quillaby_web_log" >&2
    return 1
  fi
  echo "quillaby: built $name for the web in $(($(date +%s) - start)) s" >&2
}

quillaby_build_zlib() {
  cd "$1"/zlib-*/
  emconfigure ./configure --static --prefix="$2"
  emmake make -j "$3" libz.a
  emmake make install
}

# SDL2 with only what the game uses: video, rendering, events, audio, timers, threads' stubs.
quillaby_build_sdl2() {
  cmake -S "$1"/libsdl2-[0-9]*/ -B "$1/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$4" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_OFFSCREEN=OFF -DSDL_CCACHE=OFF
  cmake --build "$1/sdl2-build" -j "$3"
  cmake --install "$1/sdl2-build"
}

# SDL2_image with its own PNG loader and writer only (the photo is written through it).
quillaby_build_sdl2_image() {
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$f=OFF")
  done
  cmake -S "$1"/libsdl2-image-[0-9]*/ -B "$1/image-build" -DCMAKE_TOOLCHAIN_FILE="$4" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" -DCMAKE_PREFIX_PATH="$2" -DCMAKE_FIND_ROOT_PATH="$2" \
    -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNG_SAVE=ON "${off[@]}"
  cmake --build "$1/image-build" -j "$3"
  cmake --install "$1/image-build"
  quillaby_write_pc "$2" SDL2_image "$(quillaby_upstream_version libsdl2-image-dev)" SDL2_image
}

# SDL2_mixer with its own MP3 decoder and WAV only.
quillaby_build_sdl2_mixer() {
  cmake -S "$1"/libsdl2-mixer-[0-9]*/ -B "$1/mixer-build" -DCMAKE_TOOLCHAIN_FILE="$4" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" -DCMAKE_PREFIX_PATH="$2" -DCMAKE_FIND_ROOT_PATH="$2" \
    -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
  cmake --build "$1/mixer-build" -j "$3"
  cmake --install "$1/mixer-build"
  quillaby_write_pc "$2" SDL2_mixer "$(quillaby_upstream_version libsdl2-mixer-dev)" SDL2_mixer
}

# quillaby_write_pc PREFIX NAME VERSION LIBRARY: SDL2_image and SDL2_mixer install a pkg-config
# file only with their shared libraries; the game's build finds all its libraries through one.
quillaby_write_pc() {
  cat >"$1/lib/pkgconfig/$2.pc" <<PC
prefix=$1
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $2
Description: $2 built for the web
Version: $3
Requires: sdl2
Libs: -L\${libdir} -l$4
Cflags: -I\${includedir}/SDL2
PC
}

# libplist's library alone (no tools, no Python binding): libcnary first, then src.
quillaby_build_libplist() {
  cd "$1"/libplist-*/
  NOCONFIGURE=1 ./autogen.sh
  emconfigure ./configure --prefix="$2" --without-cython --disable-shared --enable-static \
    --host=wasm32-unknown-emscripten
  emmake make -j "$3" -C libcnary
  emmake make -j "$3" -C src
  emmake make -C src install
  emmake make -C include install
  emmake make install-pkgconfigDATA 2>/dev/null || cp src/libplist-2.0.pc "$2/lib/pkgconfig/"
}

# quillaby_web_deps: prints the prefix of the built libraries, building them first when the
# cache does not hold them.
quillaby_web_deps() {
  local root key prefix
  root=${QUILLABY_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillaby/web-deps}
  key=$(quillaby_web_deps_key)
  prefix="$root/$key"
  # Two runs on one machine share the cache: one builds while the other waits for it, rather than
  # both installing into the same folder. The lock goes with the shell that took it.
  mkdir -p "$root"
  local lock
  exec {lock}>"$root/$key.lock"
  flock "$lock"
  if [ -f "$prefix/complete" ]; then
    exec {lock}>&-
    echo "$prefix"
    return 0
  fi
  echo "quillaby: building the web libraries from Debian's sources into $prefix" >&2
  quillaby_ensure_deb_src
  local work jobs toolchain
  work=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-web-deps-XXXXXX")
  # apt-get source fetches as the _apt user where it can reach the folder.
  chmod 755 "$work"
  jobs=$(quillaby_jobs)
  toolchain=$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake
  quillaby_web_log="$work/build.log"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  local sources=()
  for p in "${QUILLABY_WEB_SOURCES[@]}"; do sources+=("$(quillaby_source_of "$p")"); done
  (cd "$work" && quillaby_timed "the sources (apt-get source)" apt-get source -qq "${sources[@]}") &&
  (quillaby_timed zlib quillaby_build_zlib "$work" "$prefix" "$jobs") &&
  (quillaby_timed SDL2 quillaby_build_sdl2 "$work" "$prefix" "$jobs" "$toolchain") &&
  (quillaby_timed SDL2_image quillaby_build_sdl2_image "$work" "$prefix" "$jobs" "$toolchain") &&
  (quillaby_timed SDL2_mixer quillaby_build_sdl2_mixer "$work" "$prefix" "$jobs" "$toolchain") &&
  (quillaby_timed libplist quillaby_build_libplist "$work" "$prefix" "$jobs") || {
    rm -rf "$prefix"
    return 1
  }
  for p in "${QUILLABY_WEB_SOURCES[@]}"; do quillaby_source_of "$p"; echo; done >"$prefix/versions"
  touch "$prefix/complete"
  exec {lock}>&-
  rm -rf "$work"
  echo "$prefix"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cd "$(dirname "$0")/.."
  source scripts/deps.sh
  quillaby_install_deps "${QUILLABY_GAME_PACKAGES[@]}" "${QUILLABY_WEB_PACKAGES[@]}"
  quillaby_web_deps
fi
