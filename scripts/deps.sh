#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and the machine lacks.
# Sourced by play.sh and test.sh; safe to run again (it installs nothing when all is there).
set -euo pipefail

QUILLABY_PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libplist-dev zlib1g-dev
  libcairo2-dev fonts-dejavu-core libmp3lame-dev libespeak-ng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  xvfb xauth
)

quillaby_missing_packages() {
  local missing=()
  for p in "${QUILLABY_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

quillaby_install_deps() {
  local missing
  missing=$(quillaby_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing missing packages: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

quillaby_jobs() {
  nproc 2>/dev/null || echo 2
}
