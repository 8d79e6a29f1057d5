# What the tests that drive the real program under X11 share: waiting, failing with a screenshot
# and the program's output, finding its windows, and picking an emoji into zenity's entry field.
# Source it after setting `zembril` (the program), `out` (where screenshots go) and `work` (a
# temporary folder of the test's own); start the program with start_zembril.
# shellcheck shell=bash

readonly timeout_s=20
zembril_pid=""
client_pid=""

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null || true
    if [[ -s $work/zembril.out ]]; then
        echo "--- zembril's output:" >&2
        cat -- "$work/zembril.out" >&2
    fi
    exit 1
}

# Polls until the command succeeds; fails the test after timeout_s.
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + timeout_s))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "no $what after ${timeout_s} s"
        sleep 0.05
    done
}

# Starts Zembril with its messages printed (--verbose), and waits until it listens for later
# starts, which it does once it runs.
start_zembril() {
    "$zembril" --verbose "$@" >>"$work/zembril.out" 2>&1 &
    zembril_pid=$!
    poll "instance socket" test -S "$XDG_RUNTIME_DIR/zembril-$(display_tag).socket"
}

# $DISPLAY as the program names its instance: without the colon and the screen number.
display_tag() {
    local tag=${DISPLAY#*:}
    echo "${tag%%.*}"
}

# Ends Zembril as the user does and expects it to exit 0.
quit_zembril() {
    "$zembril" --quit || fail "--quit failed"
    local status=0
    wait "$zembril_pid" || status=$?
    zembril_pid=""
    ((status == 0)) || fail "Zembril exited with $status after --quit"
}

stop_processes() {
    [[ -z $client_pid ]] || kill "$client_pid" 2>/dev/null || true
    [[ -z $zembril_pid ]] || kill "$zembril_pid" 2>/dev/null || true
}

# The visible window of Zembril of WIDTHxHEIGHT, printed; fails when there is none.
window_sized() {
    local window geometry
    for window in $(xdotool search --onlyvisible --pid "$zembril_pid" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null) || continue
        if [[ $geometry == *"Geometry: $1x$2"* ]]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}
no_window_sized() { ! window_sized "$@"; }

# The tray icon: a window of Zembril that the tray host has taken in among its children.
icon_in_tray() {
    local trays="" tray window
    for tray in $(xdotool search --class trayer); do
        trays+=$(xwininfo -tree -id "$tray")
    done
    for window in $(xdotool search --pid "$zembril_pid"); do
        if grep -q "$(printf '0x%x ' "$window")" <<<"$trays"; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

shoot() {
    local window=$1 name=$2
    sleep 0.3 # let the last frame reach the screen
    import -window "$window" "$out/$name.png" || fail "no screenshot of $name"
    echo "   screenshot: $out/$name.png" >&2
}

# Whether the picker's first cell, in the screenshot NAME, shows a colour emoji: a cell left
# blank has a few shades of its background only.
first_cell_drawn() {
    local colours
    colours=$(convert "$out/$1.png" -crop 44x44+30+100 +repage -format %k info:)
    ((colours > 40))
}

open_picker() {
    xdotool key ctrl+alt+space
    poll "picker" window_sized 720 640
}

# Opens zenity's entry field and gives it the keyboard, lets PICK (a command) choose an emoji
# with the picker, confirms the entry and prints what it received.
into_zenity() {
    local title="Zembril pastes here"
    zenity --entry --title "$title" --text "$title" >"$work/zenity.out" 2>/dev/null &
    client_pid=$!
    poll "zenity" xdotool search --onlyvisible --name "^$title\$"
    local window
    window=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
    if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id #"* ]]; then
        poll "zenity in front" bash -c "[[ \$(xdotool getactivewindow) == $window ]]"
    else
        xdotool windowfocus --sync "$window"
    fi
    "$@"
    poll "picker closed" no_window_sized 720 640
    sleep 0.6 # the paste lands 0.15 s after the picker closes
    xdotool key Return
    poll "zenity closed" bash -c "! kill -0 $client_pid"
    wait "$client_pid" || true
    client_pid=""
    cat -- "$work/zenity.out"
}

# Picks the first emoji the query QUERY finds.
pick() {
    open_picker
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# The value of KEY in the preferences file PATH, as JSON; fails when the file is no JSON object.
stored() {
    python3 -c 'import json, sys
preferences = json.load(open(sys.argv[1]))
assert isinstance(preferences, dict)
print(json.dumps(preferences.get(sys.argv[2]), ensure_ascii=False))' "$1" "$2"
}

# Stores Ctrl+Alt+Space as the shortcut in the preferences file PATH.
store_shortcut() {
    mkdir -p "$(dirname -- "$1")"
    printf '{"hotkeyKeyCode": 49, "hotkeyModifiers": 6144, "hotkeyDisplayString": "Ctrl+Alt+Space"}\n' \
        >"$1"
}
