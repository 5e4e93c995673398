#!/usr/bin/env bash
# zarvofmt as a user runs it: output, in-place writing, checks and diffs, messages and exit
# codes.
# Usage: ZarvofmtTest.sh PATH_TO_ZARVOFMT
set -u
ZARVOFMT="$1"
WORK="$(mktemp -d)"
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
export ZARVO32_HOME="$WORK/home"  # no Beauti.ini of the build's program folder
mkdir -p "$ZARVO32_HOME"
cd "$WORK" || exit 1
FAILURES=0

fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

# expect_run NAME EXPECTED_STATUS COMMAND...: runs it with out/err captured.
expect_run() {
  local name="$1" expected="$2"
  shift 2
  "$@" >out 2>err
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exit $status, expected $expected ($(head -c 300 err))"
}

expect_same() {  # NAME FILE EXPECTED_TEXT
  [ "$(cat "$2")" == "$3" ] || fail "$1: got [$(cat "$2")], expected [$3]"
}

printf 'program P;\nbegin\nx:=-1;\nend.\n' >prog.pas
FORMATTED=$'program P;\nbegin\n  x:= -1;\nend.'

expect_run "file to standard output" 0 "$ZARVOFMT" prog.pas
expect_same "file to standard output" out "$FORMATTED"
expect_same "file untouched without -i" prog.pas $'program P;\nbegin\nx:=-1;\nend.'

expect_run "standard input" 0 "$ZARVOFMT" <prog.pas
expect_same "standard input" out "$FORMATTED"

cp prog.pas inplace.pas
chmod 640 inplace.pas
expect_run "in place" 0 "$ZARVOFMT" -i inplace.pas
expect_same "in place" inplace.pas "$FORMATTED"
[ -s out ] && fail "in place: wrote to standard output"
[ "$(stat -c %a inplace.pas)" == 640 ] || fail "in place: permissions changed"
[ "$(ls -A | grep -c zarvo)" -eq 0 ] || fail "in place: temporary file left"

printf 'program P;\r\nbegin\r\nx:=1;\r\nend.' >crlf.pas
printf 'program P;\r\nbegin\r\n  x:= 1;\r\nend.' >crlf.expected
expect_run "line endings" 0 "$ZARVOFMT" -i crlf.pas
cmp -s crlf.pas crlf.expected || fail "line endings: [$(od -c crlf.pas | head -3)]"

printf '[settings]\nIndentBegin=1\nSpaceEqualOper=3\n' >wide.ini
expect_run "settings file" 0 "$ZARVOFMT" --settings wide.ini prog.pas
expect_same "settings file" out $'program P;\nbegin\n    x := -1;\nend.'
cp wide.ini "$ZARVO32_HOME/Beauti.ini"
expect_run "settings of the program folder" 0 "$ZARVOFMT" prog.pas
expect_same "settings of the program folder" out $'program P;\nbegin\n    x := -1;\nend.'
rm "$ZARVO32_HOME/Beauti.ini"

printf 'x := 1;\nprocedure P;\nbegin\nend;\n' >include.pas
cp include.pas include.orig
expect_run "no header" 1 "$ZARVOFMT" -i include.pas
grep -q "include.pas: Expected label Program,Unit not found" err || fail "no header: message [$(cat err)]"
cmp -s include.pas include.orig || fail "no header: file changed"
expect_run "answered no" 1 "$ZARVOFMT" --include no include.pas
[ -s out ] && fail "answered no: wrote a result"
expect_run "include file" 0 "$ZARVOFMT" --include yes include.pas
expect_same "include file" out $'x:= 1;\n  procedure P;\n  begin\n  end;'

{
  echo "program Deep;"
  for _ in $(seq 1200); do echo begin; done
  for _ in $(seq 1200); do echo "end;"; done
  echo "end."
} >deep.pas
cp deep.pas deep.orig
touch -d '2001-01-01' deep.pas
expect_run "stack overflow" 1 "$ZARVOFMT" -i prog.pas deep.pas
grep -q "deep.pas: Stack overflow" err || fail "stack overflow: message [$(cat err)]"
grep -q "deep.pas: Error occurred, cannot format" err || fail "stack overflow: second message"
cmp -s deep.pas deep.orig || fail "stack overflow: file changed"
[ "$(stat -c %Y deep.pas)" == "$(date -d 2001-01-01 +%s)" ] || fail "stack overflow: file written"
expect_same "the other file is formatted" prog.pas "$FORMATTED"

: >empty.pas
expect_run "empty file" 0 "$ZARVOFMT" -i empty.pas
[ -s empty.pas ] && fail "empty file: got content"
printf 'end.' >short.pas
expect_run "four characters" 0 "$ZARVOFMT" short.pas
expect_same "four characters" out "end."

printf 'program P;\0\n' >binary.pas
expect_run "binary file" 1 "$ZARVOFMT" -i binary.pas
expect_run "missing file" 1 "$ZARVOFMT" missing.pas

mkdir locked && cp prog.pas locked/ && chmod 555 locked
if [ "$(id -u)" -ne 0 ]; then
  expect_run "unwritable folder" 1 "$ZARVOFMT" -i locked/prog.pas
  grep -q "cannot be written" err || fail "unwritable folder: message [$(cat err)]"
  [ "$(cat locked/prog.pas)" == $'program P;\nbegin\nx:=-1;\nend.' ] || fail "unwritable folder: file changed"
fi

# --check and --diff change nothing and tell by their status whether formatting would;
# standard input that cannot be formatted comes out as it went in. The fixtures live in
# a folder of their own, so that nothing there may change.
mkdir checks && cp deep.pas binary.pas include.pas checks/ && cd checks || exit 1
printf 'program P;\nbegin\nx:=-1;\nend.\n' >messy.pas
printf 'program P;\nbegin\n  x:= -1;\nend.\n' >tidy.pas
printf 'program P;\r\nbegin\r\nx:=1;\r\nend.' >crlf.pas
printf 'program P;\r\nbegin\r\n  x:= 1;\r\nend.' >crlf.formatted
{  # three changes: far enough apart for two hunks, then close enough to share one
  printf 'program Long;\nbegin\n%s\n' 'x:=1;'
  for i in 1 2 3 4 5 6 7 8; do echo "  a$i:= $i;"; done
  echo 'y:=2;'
  for i in 1 2 3 4 5 6; do echo "  b$i:= $i;"; done
  printf '%s\n  c1:= 1;\nend.\n' 'z:=3;'
} >long.pas
sed -e 's/^x:=1;/  x:= 1;/' -e 's/^y:=2;/  y:= 2;/' -e 's/^z:=3;/  z:= 3;/' long.pas >long.formatted
diff -u --label a/long.pas --label b/long.pas long.pas long.formatted >long.diff
diff -u --label "a/standard input" --label "b/standard input" crlf.pas crlf.formatted >crlf.diff
: >nothing
{
  echo 'program Nest;'
  for i in 1 2 3; do printf 'procedure P%s;\nbegin\nif x then\nbegin\nwhile y do\nbegin\nx:=x;\nend;\nend;\nend;\n\n' "$i"; done
  printf 'begin\nP1;\nend.\n'
} >nest.pas
echo messy.pas >messy.name
echo "standard input" >stdin.name
sha1sum ./* >../checks.sums
touch -d '2001-01-01' ./*

# NAME | STATUS | STANDARD INPUT | EXPECTED STANDARD OUTPUT | STANDARD ERROR (pattern, or empty) | ARGUMENTS
while IFS='|' read -r name status input expected message args; do
  # shellcheck disable=SC2086
  expect_run "$name" "$status" "$ZARVOFMT" $args <"${input:-/dev/null}"
  cmp -s out "$expected" || fail "$name: standard output [$(head -c 300 out)], expected [$(head -c 300 "$expected")]"
  if [ -z "$message" ]; then
    [ -s err ] && fail "$name: standard error [$(cat err)]"
  else
    grep -q "$message" err || fail "$name: standard error [$(cat err)], expected $message"
  fi
done <<'CASES'
check: would change|1||messy.name||--check messy.pas
check: formatted already|0||nothing||--check tidy.pas
check: one cannot be formatted|1||messy.name|include.pas: Expected label Program,Unit not found|--check tidy.pas include.pas messy.pas
check: standard input|1|messy.pas|stdin.name||--check
check: standard input formatted already|0|tidy.pas|nothing||--check -
diff: separate and shared hunks|1||long.diff||--diff long.pas
diff: nothing to change|0||nothing||--diff tidy.pas
diff: line ending kept, no last line break|1|crlf.pas|crlf.diff||--diff
diff: cannot be formatted|1||nothing|deep.pas: Stack overflow|--diff deep.pas tidy.pas
filter: formats|0|messy.pas|tidy.pas||
filter: no header passes through|1|include.pas|include.pas|standard input: Expected label Program,Unit not found|
filter: stack overflow passes through|1|deep.pas|deep.pas|standard input: Stack overflow|
filter: binary passes through|1|binary.pas|binary.pas|standard input: not a text file|
filter: with -i and -|1|include.pas|include.pas|standard input: Expected label|-i -
CASES

# Over many lines alike (begin, end) a diff may pair them otherwise than diff does: it
# must still take the file to its formatted text, with no more changed lines than needed.
expect_run "diff: lines alike" 1 "$ZARVOFMT" --diff nest.pas
"$ZARVOFMT" nest.pas >../nest.formatted
cp nest.pas ../nest.patched
patch -s ../nest.patched <out >/dev/null 2>&1 || fail "diff: lines alike: patch does not apply [$(head -c 300 out)]"
cmp -s ../nest.patched ../nest.formatted || fail "diff: lines alike: patched file is not the formatted one"
[ "$(grep -c '^[-+]' out)" -eq "$(diff -u -d nest.pas ../nest.formatted | grep -c '^[-+]')" ] ||
  fail "diff: lines alike: more changed lines than diff finds"

sha1sum --quiet -c ../checks.sums >/dev/null || fail "check, diff, filter: a file changed"
written=$(find . -mindepth 1 -newermt 2001-01-02 ! -name out ! -name err)
[ -z "$written" ] || fail "check, diff, filter: written or left behind: $written"
cd .. || exit 1

expect_run "help" 0 "$ZARVOFMT" --help
grep -q "usage: zarvofmt" out || fail "help: no usage"
expect_run "missing settings file" 2 "$ZARVOFMT" --settings missing.ini prog.pas
grep -q "missing.ini: no such settings file" err || fail "missing settings file: [$(cat err)]"
for args in "--bogus" "-i" "--include" "--include maybe prog.pas" "--settings" "-x prog.pas" \
  "--check -i prog.pas" "--diff --check prog.pas" "-i --diff prog.pas"; do
  # shellcheck disable=SC2086
  expect_run "usage error: $args" 2 "$ZARVOFMT" $args
  grep -q "usage: zarvofmt" err || fail "usage error: $args: no usage"
done

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
echo "all zarvofmt checks passed"
