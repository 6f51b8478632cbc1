#!/usr/bin/env bash
# Starts the real program the ways that a player's machine may start it. What can't go on ends with one
# clear line and a non-zero exit; a machine without a sound card, or with a damaged save, plays on. Run
# it under tools/with-xvfb, with the build folder as its argument.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT
echo 'leak:libdbus-1' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

# Runs the game with the arguments, and expects it to exit at once, not 0, saying one line that holds TEXT.
refuses() {
    local text=$1 status=0
    shift
    timeout 60 "$@" >"$work/out" 2>"$work/log" || status=$?
    cat "$work/out" >>"$work/log"
    ((status != 0 && status != 124)) || fail "$* exited $status"
    (($(wc -l <"$work/log") == 1)) || fail "$* said more than one line"
    grep -q "^tusk-and-tower: .*$text" "$work/log" || fail "$* did not say \"$text\""
}

refuses 'not expected: --fast' "$build/tusk-and-tower" --fast
refuses 'expected WxH' "$build/tusk-and-tower" --size 10x10
refuses 'cannot find a display' env -u DISPLAY -u WAYLAND_DISPLAY "$build/tusk-and-tower" --save-dir "$work/save"
touch "$work/file"
refuses 'cannot save in' "$build/tusk-and-tower" --save-dir "$work/file/save"

mkdir "$work/alone"
cp "$build/tusk-and-tower" "$work/alone/"
refuses 'content/project.yaml: cannot be read' "$work/alone/tusk-and-tower" --save-dir "$work/save"

mkdir -p "$work/held"
exec {held}>"$work/held/save.lock"
flock "$held"
refuses 'another copy of the game is already running' "$build/tusk-and-tower" --save-dir "$work/held"
exec {held}>&-

# With no sound card and a save that can't be read, the game sets the save aside, says so and plays on;
# and the launch is reported.
mkdir "$work/damaged"
echo 'not a database, though long enough to pass for one' >"$work/damaged/save.db"
ALSOFT_DRIVERS=none "$build/tusk-and-tower" --dev --save-dir "$work/damaged" 2>"$work/log" &
game=$!
for _ in $(seq 600); do
    grep -q '^info: screen Home' "$work/log" && break
    kill -0 $game 2>/dev/null || break
    sleep 0.2
done
sleep 1
kill -TERM $game 2>/dev/null || fail 'the game ended before it was told to'
status=0
wait $game || status=$?
game=
((status == 0)) || fail "the game exited $status"
grep -q 'there is no audio device, so the game will be silent' "$work/log" || fail 'it did not play silently'
grep -q '^info: screen Home' "$work/log" || fail 'it never reached Home'
grep -q 'the save could not be read; it is kept as' "$work/log" || fail 'it did not say that the save was set aside'
! grep -q '^error' "$work/log" || fail 'it logged an error'
cmp -s "$work/damaged/save.db.unreadable-1" <(echo 'not a database, though long enough to pass for one') ||
    fail 'the damaged save was not kept as it was'
grep -qx '{"event":"login","params":{}}' "$work/damaged/analytics.jsonl" || fail 'the launch was not reported'
echo 'every start behaved'
