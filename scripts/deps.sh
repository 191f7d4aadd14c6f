#!/usr/bin/env bash
# The Debian packages the game and its tests are built from, and installing the missing ones.
# Sourced by play.sh (the game's packages) and test.sh (the game's and the tests'); safe to run
# again: it installs nothing when all is there.
# shellcheck disable=SC2034  # the package lists are read by the scripts that source this one
set -euo pipefail

# Building and playing: compilers, CMake, the SDL2 family, libplist, zlib, libpng (the desktop
# decodes PNG with it), ALSA (the engine routes its error lines into the game's log), and the
# libraries the art and sound are made with.
QUILLABY_GAME_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libplist-dev zlib1g-dev libpng-dev libasound2-dev
  libcairo2-dev fonts-dejavu-core libmp3lame-dev libespeak-ng-dev
)

# What the tests add: the test and benchmark frameworks, a JDK (the bridge tests' Java VM),
# clang with its sanitizer runtime (the fuzzing run), an X server (the window test), a
# compiler cache (the builds of one clone serve the next: cmake/QuillabyCompilerCache.cmake) and
# a faster linker for the three builds' fifty-odd programs (cmake/QuillabyLinker.cmake).
QUILLABY_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev ccache mold
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  xvfb xauth
)

# Remaking the README's pictures (scripts/demo-tour-picture.sh, scripts/layouts-picture.sh):
# ImageMagick lays the shots out.
QUILLABY_DOCS_PACKAGES=(imagemagick)

# The web build and its browser test: Debian's Emscripten (its optimizer needs acorn), the tools
# that fetch and build the libraries from Debian's source packages, Chromium, and Node with npm
# (the browser test's runner and its pinned packages).
QUILLABY_WEB_PACKAGES=(
  emscripten node-acorn dpkg-dev autoconf automake libtool
  chromium
)
# A Node of another origin brings its own npm, which Debian's npm package would conflict with.
if ! command -v npm >/dev/null; then
  QUILLABY_WEB_PACKAGES+=(nodejs npm)
fi

# quillaby_missing_packages PACKAGE...: prints those of the packages that are not installed.
quillaby_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# quillaby_sudo_problem: empty when this user can install through sudo (without a password, or
# with one typed at this terminal); else why not, as words for the message. No password is asked
# for here: a user sudo will refuse is told so instead of being asked for a password that cannot
# work.
quillaby_sudo_problem() {
  if ! command -v sudo >/dev/null; then
    echo "sudo is not installed"
    return
  fi
  sudo -n true 2>/dev/null && return
  # Without a password sudo says no more than "a password is required"; the groups Debian's and
  # its relatives' sudoers let in (sudo, admin, wheel) tell a user who may from one who may not.
  local listed
  listed=$(sudo -n -l 2>&1 || true)
  if grep -q 'may not run sudo' <<<"$listed" || ! id -nG | grep -qwE 'sudo|admin|wheel'; then
    echo "this user is not allowed to use sudo"
  elif ! [ -t 0 ]; then
    echo "sudo needs a password and there is no terminal to type it at"
  fi
}

# quillaby_install_deps PACKAGE...: installs those of the packages that are missing, as root or
# through sudo. A user who can do neither gets the reason and the one command root must run, and
# the script stops.
quillaby_install_deps() {
  local missing
  missing=$(quillaby_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local command="apt-get install -y $missing"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    local problem
    problem=$(quillaby_sudo_problem)
    if [ -n "$problem" ]; then
      echo "quillaby: packages are missing and this user cannot install them ($problem); as root, run: $command" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "quillaby: installing the missing packages: $missing" >&2
  # shellcheck disable=SC2086
  if ! "${as_root[@]}" apt-get update -qq ||
     ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing; then
    echo "quillaby: the missing packages could not be installed; as root, run: $command" >&2
    exit 1
  fi
}

# How many compile and test jobs to run at once: QUILLABY_JOBS, else one per processor.
quillaby_jobs() {
  echo "${QUILLABY_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# What the README's picture scripts share: the packages that build the game and lay pictures out,
# then the default preset's target $1 built.
quillaby_build_for_pictures() {
  quillaby_install_deps "${QUILLABY_GAME_PACKAGES[@]}" "${QUILLABY_DOCS_PACKAGES[@]}"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(quillaby_jobs)" --target "$1"
}
