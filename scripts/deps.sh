#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the IDE need, when any is missing.
# Sourced by run.sh and test.sh; works as root and as a user with sudo.
set -euo pipefail

ZARVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 libqt6svg6 libqscintilla2-qt6-dev libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  desktop-file-utils libxml2-utils shared-mime-info
)

zarvo_missing_packages() {
  local missing=()
  for p in "${ZARVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

zarvo_install_deps() {
  local missing
  missing=$(zarvo_missing_packages)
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

zarvo_build() {
  local build_dir="$1"
  cmake -S "$ZARVO_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" --parallel "$(nproc)"
}
