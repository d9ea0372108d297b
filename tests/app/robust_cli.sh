#!/usr/bin/env bash
# What the executable does with hostile paths and signals, run as a user would run it.
# Usage: robust_cli.sh FOOTBALL WORKDIR ASSETS
set -uo pipefail
football="$1"
work="$2"
assets="$3"
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect NAME CODE PATTERN -- command...: the exit code and a pattern of its standard error.
expect() {
  local name="$1" code="$2" pattern="$3"
  shift 4
  local err rc
  err=$(timeout 60 "$@" 2>&1 >/dev/null)
  rc=$?
  [ "$rc" -eq "$code" ] || fail "$name: exit code $rc, expected $code ($err)"
  grep -q -- "$pattern" <<<"$err" || fail "$name: no \"$pattern\" in: $err"
}

mkfifo "$work/fifo"
mkdir "$work/folder"
ln -s "$work/nowhere" "$work/dangling"

# --teams: only regular files, refused by name and at once.
expect teams-fifo 1 "fifo: is a FIFO, not a regular file" -- \
  "$football" --headless --frames 5 --teams "$work/fifo"
expect teams-device 1 "/dev/zero: is a character device, not a regular file" -- \
  "$football" --headless --frames 5 --teams /dev/zero
expect teams-directory 1 "folder: is a directory, not a regular file" -- \
  "$football" --headless --frames 5 --teams "$work/folder"

# Animation assets: a missing or broken one stops the start like a broken database.
cp -r "$assets" "$work/assets"
head -c 200 "$assets/animation/outfield.json" >"$work/assets/animation/outfield.json"
expect animation-broken 1 "outfield.json: not valid JSON" -- \
  "$football" --headless --frames 5 --assets "$work/assets"
rm "$work/assets/animation/referee.json"
cp "$assets/animation/outfield.json" "$work/assets/animation/outfield.json"
expect animation-missing 1 "referee.json: cannot be read (No such file or directory)" -- \
  "$football" --headless --frames 5 --assets "$work/assets"

# --report: a path that is not a regular file is refused before play, and left as it was.
for target in fifo folder dangling; do
  expect "report-$target" 2 "--report $work/$target: is " -- \
    "$football" --headless --autoplay --report "$work/$target" --data-dir "$work/data"
done
[ -p "$work/fifo" ] || fail "the FIFO given as the report is gone"
[ -d "$work/folder" ] || fail "the directory given as the report is gone"
[ -L "$work/dangling" ] || fail "the link given as the report is gone"

# A link to a regular file: the target gets the report, the link stays.
echo old >"$work/target.json"
ln -s "$work/target.json" "$work/link.json"
"$football" --headless --autoplay --report "$work/link.json" --data-dir "$work/data" 2>/dev/null ||
  fail "report through a link: exit code $?"
[ -L "$work/link.json" ] || fail "the report's link was replaced"
grep -q '"matches"' "$work/target.json" || fail "the link's target did not get the report"

# --report - writes the JSON report to standard output.
"$football" --headless --autoplay --report - --data-dir "$work/data" >"$work/stdout.json" 2>/dev/null ||
  fail "report to standard output: exit code $?"
grep -q '"seed": 1' "$work/stdout.json" || fail "no report on standard output"

# SIGTERM and SIGINT: the finished matches are reported, marked interrupted, exit 128 + signal.
for sig in TERM INT; do
  report="$work/interrupted-$sig.json"
  "$football" --headless --autoplay --matches 1000 --report "$report" --data-dir "$work/data" \
    2>"$work/interrupted-$sig.err" &
  pid=$!
  sleep 3
  kill -s "$sig" "$pid"
  wait "$pid"
  rc=$?
  expected=$((128 + $(kill -l "$sig")))
  [ "$rc" -eq "$expected" ] || fail "SIG$sig: exit code $rc, expected $expected"
  grep -q '"interrupted": true' "$report" 2>/dev/null || fail "SIG$sig: no interrupted report"
  grep -q '"matches"' "$report" 2>/dev/null || fail "SIG$sig: the report lists no matches"
done

# The previous log is kept.
"$football" --headless --frames 2 --data-dir "$work/logs" 2>/dev/null
"$football" --headless --frames 2 --data-dir "$work/logs" 2>/dev/null
[ -f "$work/logs/football.log.1" ] || fail "no football.log.1 after two runs"

[ "$failures" -eq 0 ] && echo "all robustness checks passed"
exit $((failures > 0))
