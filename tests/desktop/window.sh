#!/usr/bin/env bash
# The real window, under Xvfb, takes real keys and clicks; and what can't work is refused in one line.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*"; cat log; exit 1; }

refuses() {
    local expected=$1
    shift
    if "$@" >log 2>&1; then fail "$* succeeded"; fi
    [[ $(wc -l <log) == 1 ]] && grep -q -- "$expected" log || fail "$* should say one line about $expected"
}

# Repeats an action until the log shows what it should lead to.
until_logged() {
    local text=$1 attempt
    shift
    for attempt in {1..240}; do
        grep -qF -- "$text" log && return
        "$@" || true
        sleep 0.25
    done
    fail "the log never said $text"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

touch a-file
refuses "no display" env -u DISPLAY "$game" --data data
refuses "can't reach the display" env DISPLAY=:9999 "$game" --data data
refuses "unknown option" "$game" --loud
refuses "--size" "$game" --size big
refuses "data folder" "$game" --data a-file/data
"$game" --help | grep -q -- --verbose

XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=none "$game" --verbose >log 2>&1 &
running=$!
until_logged "mainScreenTrue" true
window=$(xdotool search --name "Mira's Big Day")
xdotool getwindowgeometry "$window" | grep -q 600x960 || fail "the window should be 600 x 960"
xdotool windowfocus "$window"

# Hidden is in the background, as minimised is under a window manager.
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
until_logged "Back in the foreground" true
xdotool windowfocus "$window"

xdotool windowsize --sync "$window" 450 720
until_logged "KDPW : LevelScreen" click 208 645
until_logged "showInterstitialAd" true
until_logged "getInstance" xdotool key Escape
wait "$running" || fail "back on the title screen should close the game cleanly"

[[ $(grep -c "no sound device" log) == 1 ]] || fail "there should be one warning about sound"
! grep -qE "^(AL lib|ALSA lib)" log || fail "the sound libraries should keep their chatter to themselves"
grep -q '"Diamond_Score": 20' miras-big-day/settings.json || fail "progress should be in the XDG data folder"
