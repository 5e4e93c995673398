#!/usr/bin/env bash
# zarvofmt as a user runs it: output, in-place writing, messages and exit codes.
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

expect_run "help" 0 "$ZARVOFMT" --help
grep -q "usage: zarvofmt" out || fail "help: no usage"
expect_run "missing settings file" 2 "$ZARVOFMT" --settings missing.ini prog.pas
grep -q "missing.ini: no such settings file" err || fail "missing settings file: [$(cat err)]"
for args in "--bogus" "-i" "--include" "--include maybe prog.pas" "--settings" "-x prog.pas"; do
  # shellcheck disable=SC2086
  expect_run "usage error: $args" 2 "$ZARVOFMT" $args
  grep -q "usage: zarvofmt" err || fail "usage error: $args: no usage"
done

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES check(s) failed"
  exit 1
fi
echo "all zarvofmt checks passed"
