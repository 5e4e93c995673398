#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test through CTest.
set -euo pipefail
ZARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ZARVO_ROOT/scripts/deps.sh"

zarvo_install_deps "${ZARVO_PROGRAM_PACKAGES[@]}" "${ZARVO_TEST_PACKAGES[@]}"
zarvo_configure "$ZARVO_ROOT/build" -DZARVO_TESTS=ON
zarvo_build "$ZARVO_ROOT/build"
cd "$ZARVO_ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
