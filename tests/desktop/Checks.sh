# What the desktop tests share, sourced: a temporary folder $WORK removed at the end, `fail`
# that reports a fault and counts it, and `finish` that ends with the count.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
FAILURES=0

fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

finish() {
  echo "$FAILURES failure(s)"
  [ "$FAILURES" -eq 0 ]
}
