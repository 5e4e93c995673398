#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the IDE need, when any is missing.
# Sourced by run.sh, test.sh and scripts/sanitize.sh; works as root and as a user with sudo.
set -euo pipefail

# What building and running the IDE needs; the scripts that source this file install it.
# shellcheck disable=SC2034
ZARVO_PROGRAM_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 libqt6svg6 libqscintilla2-qt6-dev libgl-dev libpcre2-dev
  fonts-dejavu-core
)
# What the tests and benchmarks need on top (ZarvofmtTest applies a diff with patch;
# DesktopFilesTest checks the desktop entry and the file type with the desktop's tools).
# shellcheck disable=SC2034
ZARVO_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev patch
  desktop-file-utils libxml2-utils shared-mime-info
)

# The packages named that are not installed.
zarvo_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# Installs the packages named that are missing.
zarvo_install_deps() {
  local missing
  missing=$(zarvo_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: $missing" >&2; return 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# zarvo_configure BUILD_DIR [CMAKE_OPTION ...]
zarvo_configure() {
  local build_dir="$1"
  shift
  cmake -S "$ZARVO_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# zarvo_build BUILD_DIR [TARGET ...]: the targets named, or everything.
zarvo_build() {
  local build_dir="$1"
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
}
