#!/usr/bin/env bash
# Installs what is missing, builds the program folder, and starts the IDE from it.
set -euo pipefail
ZARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ZARVO_ROOT/scripts/deps.sh"

zarvo_install_deps "${ZARVO_PROGRAM_PACKAGES[@]}"
# The tests stay out of the build until test.sh has installed what they need.
tests=ON
[ -n "$(zarvo_missing_packages "${ZARVO_TEST_PACKAGES[@]}")" ] && tests=OFF
zarvo_configure "$ZARVO_ROOT/build" -DZARVO_TESTS=$tests
zarvo_build "$ZARVO_ROOT/build" zarvo_program

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: set DISPLAY (an X server or Xvfb) or WAYLAND_DISPLAY to start Zarvo32." >&2
  echo "The build is ready in $ZARVO_ROOT/build/zarvo32/." >&2
  exit 2
fi
exec "$ZARVO_ROOT/build/zarvo32/zarvo32"
