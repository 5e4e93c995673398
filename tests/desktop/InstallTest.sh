#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program folder with every program and every file
# of install/, links in bin that still work after the prefix has moved, the desktop files;
# and the same below DESTDIR, as packagers install.
# Usage: InstallTest.sh CMAKE BUILD_DIR SOURCE_DIR
set -u
CMAKE="$1"
BUILD="$2"
SOURCE="$3"
source "$(dirname "${BASH_SOURCE[0]}")/Checks.sh"

# check_prefix ROOT: what an installation below ROOT must hold.
check_prefix() {
  local root="$1" program f
  for f in share/applications/zarvo32.desktop share/icons/hicolor/scalable/apps/zarvo32.svg \
    share/mime/packages/zarvo32.xml; do
    [ -f "$root/$f" ] || fail "$root: $f missing"
  done
  for program in zarvo32 zarvofmt zarvo-standin; do
    [ -x "$root/lib/zarvo32/$program" ] || fail "$root: lib/zarvo32/$program missing"
  done
  while IFS= read -r f; do
    cmp -s "$SOURCE/install/$f" "$root/lib/zarvo32/$f" || fail "$root: lib/zarvo32/$f missing or different"
  done < <(cd "$SOURCE/install" && find . -type f)
  for program in zarvo32 zarvofmt; do
    [ "$(readlink "$root/bin/$program")" == "../lib/zarvo32/$program" ] ||
      fail "$root: bin/$program is no link to ../lib/zarvo32/$program"
  done
}

"$CMAKE" --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "install: $(tail -5 "$WORK/log")"
check_prefix "$WORK/prefix"
# A second installation over the first replaces the links.
"$CMAKE" --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "reinstall: $(tail -5 "$WORK/log")"

# Moved elsewhere, the link still starts the program from its own folder.
mv "$WORK/prefix" "$WORK/moved"
check_prefix "$WORK/moved"
printf 'program p;\nbegin\nend.\n' >"$WORK/p.pas"
env -u ZARVO32_HOME "$WORK/moved/bin/zarvofmt" "$WORK/p.pas" >"$WORK/out" 2>&1 ||
  fail "bin/zarvofmt through the link: $(cat "$WORK/out")"

DESTDIR="$WORK/stage" "$CMAKE" --install "$BUILD" --prefix /usr >"$WORK/log" 2>&1 ||
  fail "install with DESTDIR: $(tail -5 "$WORK/log")"
check_prefix "$WORK/stage/usr"

finish
