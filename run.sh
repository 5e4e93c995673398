#!/usr/bin/env bash
# Installs what is missing, builds, and starts the IDE from the ready program folder.
set -euo pipefail
ZARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ZARVO_ROOT/scripts/deps.sh"

zarvo_install_deps
zarvo_build "$ZARVO_ROOT/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: set DISPLAY (an X server or Xvfb) or WAYLAND_DISPLAY to start Zarvo32." >&2
  echo "The build is ready in $ZARVO_ROOT/build/zarvo32/." >&2
  exit 2
fi
exec "$ZARVO_ROOT/build/zarvo32/zarvo32"
