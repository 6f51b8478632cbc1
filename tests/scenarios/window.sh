#!/usr/bin/env bash
# Installs the program, starts it in a window, plays into a battle with real mouse events, and ends it
# with SIGTERM, which the game hears as a quit. Run it under tools/with-xvfb, with the build folder as its
# argument.
set -euo pipefail
build=$1
size=960x540
work=$(mktemp -d)
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

# Each step is a button, and the screen that it leads to if it leaves this one.
steps=(DailyLogin.back UIHome.mapBtn:MapSelect 'MapLevelButton[2]' InfoMapLevelPopup.normalPlayBtn:Game
    UiInGameManager.startBtn UiInGameManager.changeAttackBtn UiInGameManager.pauseBtn UIPauseGame.quitBtn:Home)

seed_save() {
    printf 'set KEY_%s 1\n' FIRST_START_GAME TUTORIAL IS_CHECK_TUTORIAL_CONFIG FIRST_SHOW_{TECHNOLOGY,UPGRADE}_NOTI
    echo 'set KEY_LEVEL 3'
}

# A rehearsal without a window finds the middle of each button.
rehearse() {
    seed_save
    for step in "${steps[@]}"; do
        printf '%s %s\n' 'until ready' "${step%:*}" wait 1 look "${step%:*}" tap "${step%:*}"
    done
}
rehearse >"$work/rehearsal.txt"
"$build/playtest" --size $size "$work/rehearsal.txt" >"$work/answers"
mapfile -t points < <(sed -n 's/.*"rect":\[\(.*\)\].*/\1/p' "$work/answers" |
    awk -F, '{ print int($1 + $3 / 2), int($2 + $4 / 2) }')

await_screen() {
    for _ in $(seq 1200); do
        [[ $(sed -n 's/^info: screen //p' "$work/log" | tail -n 1) == "$1" ]] && return
        sleep 0.2
    done
    cat "$work/log"
    echo "never reached $1"
    exit 1
}

# Installed, it must find its content by itself, apart from where a save under ~/.local would go.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
desktop-file-validate "$work/prefix/share/applications/tusk-and-tower.desktop"
[[ -f $work/prefix/share/icons/hicolor/scalable/apps/tusk-and-tower.svg ]] || { echo "no icon"; exit 1; }
[[ ! -e $work/prefix/share/tusk-and-tower ]] || { echo "the content went where the save goes"; exit 1; }

seed_save | "$build/playtest" --save-dir "$work/save" >/dev/null
touch "$work/log"
# SDL never frees what it sets up for D-Bus.
echo 'leak:libdbus-1' >"$work/leaks"
LSAN_OPTIONS=suppressions=$work/leaks "$work/prefix/bin/tusk-and-tower" --dev --size $size --save-dir "$work/save" 2>"$work/log" &
game=$!

await_screen Home
window=$(xdotool search --name 'Tusk & Tower' | head -n 1)
for i in "${!steps[@]}"; do
    sleep 1
    read -r x y <<<"${points[i]}"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    [[ ${steps[i]} != *:* ]] || await_screen "${steps[i]#*:}"
done

kill -TERM $game
status=0
wait $game || status=$?
cat "$work/log"
((status == 0)) && ! grep -q '^error' "$work/log"
# The level reached is reported by the pause popup's quit button, and again as the game hears the quit.
(($(grep -c '"event":"user_property","params":{"max_level":' "$work/save/analytics.jsonl") == 2))
