#!/usr/bin/env bash
# click_through.sh HORDE: plays the real program in a real window, with the mouse and the keyboard, up to a purchase in
# the shop, and ends it. Needs an X display, such as that of xvfb-run, and xdotool.
set -euo pipefail

horde=$1
folder=$(mktemp -d)
log=$folder/log
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    [[ -f $log ]] && cat "$log"
    echo "click_through: $1" >&2
    exit 1
}

# until_logged TEXT SECONDS COMMAND...: repeats the command until the game logs the text.
until_logged() {
    local deadline=$((SECONDS + $2))
    until grep -qF "$1" "$log"; do
        ((SECONDS < deadline)) || fail "waited in vain for '$1'"
        "${@:3}"
        sleep 0.3
    done
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

try_to_buy() {
    click 607 915 # The tutorial's OK and, beneath it, the shop's tab.
    sleep 0.3
    click 515 610 # The first pack of hearts.
    sleep 0.3
    xdotool key Return # The store's box.
}

# no_sound_line OPTION...: what the console says of sound when there is no sound device, which the game plays without.
no_sound_line() {
    local said=$folder/no_sound
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=no-such-driver "$horde" --data-dir "$folder/quiet" --window 640x960 "$@" \
        2>"$said" &
    local quiet=$! deadline=$((SECONDS + 60))
    until grep -q "without sound" "$said" || ((SECONDS >= deadline)); do sleep 0.3; done
    kill -TERM $quiet
    wait $quiet || true
    grep "without sound" "$said"
}

[[ $(no_sound_line) == "[audio] running without sound: no sound device could be opened" ]] ||
    fail "the line on the missing sound device changed"
[[ $(no_sound_line --verbose) == *"opened: Audio target 'no-such-driver' not available" ]] ||
    fail "--verbose did not give SDL's reason for the missing sound device"

LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$horde" --data-dir "$folder/data" --window 640x960 --verbose 2>"$log" &
game=$!
until_logged "page st_game" 60 true
window=$(xdotool search --name '^Horde$')
xdotool windowfocus "$window"

[[ $(timeout 10 "$horde" --data-dir "$folder/data" 2>&1) == *"already running"* ]] || fail "a second copy was not refused"

until_logged "[analytics] purchase" 90 try_to_buy

kill -TERM $game
wait $game || fail "the game ended with status $?"
[[ -s $folder/data/gp.hx ]] || fail "there is no save"
! grep -F "[ERROR]" "$log" || fail "the game logged errors"
echo "click_through: bought a pack of hearts and left"
