#!/usr/bin/env bash
# The desktop entry and the project file type, checked by the desktop's own tools: the entry
# by desktop-file-validate, the type by xmllint and by update-mime-database, which must take
# it without complaint and file "*.ppro" under it.
# Usage: DesktopFilesTest.sh FOLDER_OF_zarvo32.desktop_AND_zarvo32.xml
set -u
FILES="$1"
source "$(dirname "${BASH_SOURCE[0]}")/Checks.sh"

for tool in desktop-file-validate:desktop-file-utils xmllint:libxml2-utils update-mime-database:shared-mime-info; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:}, see scripts/deps.sh)"
done
[ "$FAILURES" -eq 0 ] || exit 1

desktop-file-validate "$FILES/zarvo32.desktop" >"$WORK/out" 2>&1 || fail "desktop entry: $(cat "$WORK/out")"
[ -s "$WORK/out" ] && fail "desktop entry: $(cat "$WORK/out")"
grep -qx 'Exec=zarvo32 %F' "$FILES/zarvo32.desktop" || fail "desktop entry: no 'Exec=zarvo32 %F'"
grep -qx 'Icon=zarvo32' "$FILES/zarvo32.desktop" || fail "desktop entry: no 'Icon=zarvo32'"
grep -q '^MimeType=.*application/x-zarvo32-project;' "$FILES/zarvo32.desktop" || fail "desktop entry: no project type"

xmllint --noout "$FILES/zarvo32.xml" 2>"$WORK/err" || fail "file type: $(cat "$WORK/err")"
mkdir -p "$WORK/mime/packages"
cp "$FILES/zarvo32.xml" "$WORK/mime/packages/"
update-mime-database "$WORK/mime" >/dev/null 2>"$WORK/err"
grep -qi 'error\|warning' "$WORK/err" && fail "file type: $(cat "$WORK/err")"
grep -q ':application/x-zarvo32-project:\*\.ppro$' "$WORK/mime/globs2" || fail "file type: *.ppro is not filed under it"

finish
