#!/usr/bin/env bash
# A double-click on an exercise file, as a file manager does it, in a desktop session of its own:
#  1. `cmake --install` into a throw-away home's ~/.local (the launcher, the MIME type of
#     *.orvik, the icons, the program), and the MIME and launcher databases built there;
#  2. the MIME database gives docs/example.orvik the type application/x-orvik-exercise and its
#     icon (and a file by its *.orvik name alone), and Orvik's launcher is the default application for that type, with nothing chosen;
#  3. under Xvfb and openbox, `gio open` (what a file manager calls on a double-click) starts
#     the launcher's own `Exec=orvik %f` from PATH, and Orvik's window comes up with the file's
#     name in its title and the launcher's StartupWMClass as its class; the same for a file
#     whose name holds spaces.
#   tests/double_click_test.sh CMAKE BUILD_DIR
# Exits 77 (skipped) where Xvfb, openbox, xdotool, xprop, gio or the database tools are missing.
set -euo pipefail
cmake=$1 build_dir=$2
for tool in Xvfb openbox xdotool xprop gio update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
repo=$(cd "$(dirname "$0")/.." && pwd)
app_id=io.github.orvik.orvik
type=application/x-orvik-exercise

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "PASS: $*"; }

# 1. A home of its own: nothing of the machine's own settings or installed programs counts but
# the system folders a session always reads (/usr/share for the freedesktop MIME types).
home=$(mktemp -d)
export HOME=$home
export XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache
export XDG_DATA_DIRS=/usr/share XDG_CONFIG_DIRS=$home/etc-xdg
export PATH=$home/.local/bin:$PATH
export LC_ALL=C.UTF-8 GIO_USE_VFS=local
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
installed=$home/.local/bin/orvik

# The programs gio starts are not its children: they are found by the program they run, which
# lies in this home alone.
end_launched() {
    local exe pid
    for exe in /proc/[0-9]*/exe; do
        if [[ "$(readlink "$exe" 2>/dev/null)" == "$installed" ]]; then
            pid=${exe#/proc/}
            kill "${pid%/exe}" 2>/dev/null || true
        fi
    done
}
cleanup() {
    end_launched
    rm -rf "$home"
}
trap cleanup EXIT

if ! "$cmake" --install "$build_dir" --prefix "$home/.local" >"$home/install.log" 2>&1; then
    cat "$home/install.log"
    echo "FAIL: cmake --install $build_dir"
    exit 1
fi
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
[[ "$(command -v orvik)" == "$installed" ]] || { echo "FAIL: orvik on PATH is not $installed"; exit 1; }
launcher=$XDG_DATA_HOME/applications/$app_id.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[[ -n "$wm_class" ]] || { echo "FAIL: $app_id.desktop names no StartupWMClass"; exit 1; }

# 2. The type, the icon and the default application.
example=$repo/docs/example.orvik
got=$(gio info -a standard::content-type "$example" | sed -n 's/^ *standard::content-type: //p')
if [[ "$got" == "$type" ]]; then
    pass "gio info gives $type for docs/example.orvik"
else
    fail "gio info gives '$got' for docs/example.orvik, not $type"
fi
# By its name alone too: a file whose text does not say what it is.
echo '{}' >"$home/unsaid.orvik"
got=$(gio info -a standard::content-type "$home/unsaid.orvik" | sed -n 's/^ *standard::content-type: //p')
if [[ "$got" == "$type" ]]; then
    pass "gio info gives $type for a file named *.orvik holding '{}'"
else
    fail "gio info gives '$got' for a file named *.orvik holding '{}', not $type"
fi
icon=$(gio info -a standard::icon "$example" | sed -n 's/^ *standard::icon: //p')
if [[ "$icon" == application-x-orvik-exercise,* ]]; then
    pass "its icon is application-x-orvik-exercise"
else
    fail "its icon is '$icon', not application-x-orvik-exercise first"
fi
default=$(gio mime "$type" | sed -n 's/^Default application for .*: //p')
if [[ "$default" == "$app_id.desktop" ]]; then
    pass "the default application for $type is $app_id.desktop"
else
    gio mime "$type" || true
    fail "the default application for $type is '$default', not $app_id.desktop"
fi

# 3. The double-click.
source "$repo/scripts/x_session.sh"
start_x_session 1366x768x24
trap 'cleanup; end_x_session' EXIT
export QT_QPA_PLATFORM=xcb

# Opens a file as a file manager would, and waits for Orvik's window with its name in the title
# (after the three-second splash; a sanitizer build takes longer to get there).
double_click() {
    local file=$1 name window="" _
    name=$(basename "$file")
    if ! gio open "$file"; then
        fail "gio open $name"
        return
    fi
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "^${name//./\\.}" 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
        window=""
        sleep 0.1
    done
    if [[ -z "$window" ]]; then
        fail "no window titled '$name' after gio open"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
        end_launched
        return
    fi
    pass "gio open $name shows the window '$(xdotool getwindowname "$window")'"
    local pid
    pid=$(xdotool getwindowpid "$window")
    if [[ "$(readlink "/proc/$pid/exe")" == "$installed" ]]; then
        pass "the window belongs to $installed"
    else
        fail "the window belongs to $(readlink "/proc/$pid/exe"), not $installed"
    fi
    if xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\""; then
        pass "its class is the launcher's StartupWMClass ($wm_class)"
    else
        fail "its class, $(xprop -id "$window" WM_CLASS), is not the launcher's StartupWMClass ($wm_class)"
    fi
    end_launched
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
}

double_click "$example"
mkdir -p "$home/Exercises"
cp "$example" "$home/Exercises/Harbour approach 2.orvik"
double_click "$home/Exercises/Harbour approach 2.orvik"

if [[ $failures -ne 0 ]]; then
    echo "double-click: $failures check(s) failed"
    exit 1
fi
echo "double-click: all checks passed"
