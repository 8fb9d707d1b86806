#!/usr/bin/env bash
# The game as a player installs it. `cmake --install` into a scratch prefix
# puts every file where a desktop looks for it and the desktop entry passes
# desktop-file-validate. The installed launcher, started on a virtual X server
# with a scratch XDG_DATA_HOME, makes the player's game directory, and the
# real window (of the entry's window class, with an icon) reaches the main
# menu exactly as the game draws it. A saved game in the game directory
# survives deleting the installed game and installing it again, and the next
# start links the new files.
#
# Usage: installed_game.sh BUILD SCRATCH HEADLESS SCREEN_CHECK MENU_SCRIPT SAVE
set -euo pipefail
build=$1 scratch=$2 headless=$3 screen_check=$4 menu_script=$5 save=$6
here=$(cd "$(dirname "$0")" && pwd)

game_pid=
fail() {
    echo "FAILED: $*" >&2
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    exit 1
}

prefix=$scratch/prefix
entry=$prefix/share/applications/orlemarch2.desktop
game_dir=$scratch/xdg/orlemarch2
files=(bin/orlemarch2 libexec/orlemarch2/orlemarch2 share/applications/orlemarch2.desktop)
for f in items tiles ph phq pp train om2_gam1 om2_gam2 om2_gam3 om2_gam4; do
    files+=("share/games/orlemarch2/$f.dta")
done
for s in om2town om2batt om2batt2; do files+=("share/games/orlemarch2/$s.mid"); done
for n in 16 22 24 32 48 64 128 256; do files+=("share/icons/hicolor/${n}x$n/apps/orlemarch2.png"); done

install_game() {
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for f in "${files[@]}"; do [ -f "$prefix/$f" ] || fail "cmake --install did not make $f"; done
    for f in bin/orlemarch2 libexec/orlemarch2/orlemarch2; do
        [ -x "$prefix/$f" ] || fail "$f is not executable"
    done
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    grep -qx "Exec=\"$prefix/bin/orlemarch2\"" "$entry" || fail "the desktop entry does not start $prefix/bin/orlemarch2"
}

# Waits until the frame buffer shows the screen REF (of the headless run) and
# keeps it as SHOT.png; fails after a minute.
wait_for_screen() {
    local ref=$scratch/ref/$1.png shot=$scratch/$2.png
    for _ in $(seq 300); do
        "$screen_check" "$scratch/fb/Xvfb_screen0" "$ref" --save "$shot" >/dev/null && return 0
        sleep 0.2
    done
    "$screen_check" "$scratch/fb/Xvfb_screen0" "$ref" || true
    fail "the real window never showed the $1 screen (it showed $shot)"
}

# Waits for the game's window of class CLASS and checks its icon. While the
# window system is busy, a search can meet a window that is gone by the time
# it is asked about (an X error): such a search is simply made again.
find_game_window() {
    local window
    for _ in $(seq 300); do
        window=$(xdotool search --class "^$1\$" 2>/dev/null | head -n 1) || window=
        if [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "Icon (32 x 32)"; then
            return 0
        fi
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window of the class $1 (StartupWMClass of the desktop entry)"
    fail "the window shows no icon"
}

# Starts the installed game, checks its window, and plays the menu script:
# each key only once the screen before it is up.
play_the_menus() {
    local class window
    class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    XDG_DATA_HOME=$scratch/xdg LSAN_OPTIONS=suppressions=$here/lsan.supp \
        "$prefix/bin/orlemarch2" 2>"$scratch/game.err" &
    game_pid=$!
    find_game_window "$class"
    xdotool mousemove 799 599
    wait_for_screen startup "$1_startup"
    xdotool key Escape
    wait_for_screen main_menu "$1_menu"
    xdotool key q
    wait_for_screen quit "$1_quit"
    xdotool key Return
    timeout 60 tail --pid="$game_pid" -f /dev/null || fail "the game did not end when quit"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" = 0 ] || fail "the game ended with $status: $(cat "$scratch/game.err")"
}

# Every data file and song is a link to the installed one.
check_links() {
    for f in "${files[@]}"; do
        case $f in share/games/orlemarch2/*) ;; *) continue ;; esac
        local name=${f##*/}
        [ -L "$game_dir/$name" ] && [ "$(readlink "$game_dir/$name")" = "$prefix/$f" ] ||
            fail "$name in the game directory is not a link to $prefix/$f"
    done
}

on_display() {
    install_game
    play_the_menus first
    [ "$(stat -c %a "$game_dir")" = 700 ] || fail "the game directory is not the player's alone"
    check_links

    cp "$save" "$game_dir/quest.sav"
    ln -s "$scratch/nowhere.dta" "$game_dir/gone.dta" # a data file no longer made
    ln -sf "$save" "$game_dir/items.dta"                # left from another place
    rm -rf "$prefix"
    install_game
    play_the_menus second
    cmp "$save" "$game_dir/quest.sav" || fail "the saved game changed"
    [ ! -L "$game_dir/gone.dta" ] || fail "a link that leads nowhere was kept"
    check_links
    echo "installed, validated, played to the main menu twice; the saved game is unchanged"
}

if [ "${OM2_ON_DISPLAY:-}" = 1 ]; then
    on_display
    exit
fi

for tool in xvfb-run xdotool xprop desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test installs it)"
done
rm -rf "$scratch"
mkdir -p "$scratch/fb" "$scratch/ref" "$scratch/home"
mkdir -m 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
unset XDG_DATA_HOME SDL_VIDEO_X11_WMCLASS
"$headless" --dir "$build/run" --script "$menu_script" --shots "$scratch/ref" >/dev/null
OM2_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 800x600x24 -fbdir $scratch/fb" "$0" "$@"
