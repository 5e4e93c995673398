#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own (build-asan): a memory fault, a leak of our own or undefined
# behaviour fails the run.
set -euo pipefail
ZARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ZARVO_ROOT/scripts/deps.sh"

zarvo_install_deps "${ZARVO_PROGRAM_PACKAGES[@]}" "${ZARVO_TEST_PACKAGES[@]}"
zarvo_configure "$ZARVO_ROOT/build-asan" -DZARVO_SANITIZE=ON -DZARVO_TESTS=ON
zarvo_build "$ZARVO_ROOT/build-asan"
cd "$ZARVO_ROOT/build-asan"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside the system's own libraries (fonts, graphics drivers) are not ours to fix.
export LSAN_OPTIONS="suppressions=$ZARVO_ROOT/scripts/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
