#!/usr/bin/env bash
# The real app in a real window: real input changes its picture, and real sound comes out.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
eventually "Xvfb did not start" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

# The screen is a file whose last bytes are its pixels.
pixel() {
    local start=$(($(stat -c %s "$work/Xvfb_screen0") - 1024 * 768 * 4))
    od -An -tx1 -j $((start + ($2 * 1024 + $1) * 4)) -N3 "$work/Xvfb_screen0" | awk '{ print $3 $2 $1 }'
}
is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
on_main_panel() { is 974 18 9668e0; } # the purple settings button
on_category_strip() { is 61 30 ff9436; } # the orange back button

play() {
    "$bin/wobbletune" --storage "$work/storage" &
    local app=$!
    eventually "the main panel did not show" on_main_panel
    xdotool mousemove 500 400 key Escape
    eventually "Escape did not lead to the category strip" on_category_strip
    xdotool mousemove 250 350 click 1
    eventually "a click on a category did not open it" on_main_panel
    xdotool key ctrl+q
    wait "$app" || fail "the app did not end well"
    eventually "the window stayed" is 974 18 000000
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw play
od -An -v -td2 -w2 "$work/audio.raw" |
    awk '{ power += $1 * $1; if ($1 > 32000 || $1 < -32000) clipped = 1 } END { level = sqrt(power / NR); exit clipped || level < 500 || level > 12000 }' ||
    fail "the mixed sound is silent, too loud or clipped"

SDL_AUDIODRIVER=none play
