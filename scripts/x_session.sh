# Sourced by the scripts that run Orvik in a real X server. start_x_session starts Xvfb on a
# display number that the server picks itself (-displayfd), so no other session's display is
# ever used, then openbox on it; everything ends when the script exits.
#   start_x_session WIDTHxHEIGHTxDEPTH
# Sets DISPLAY and XDG_RUNTIME_DIR. Add the PIDs of processes started later to session_pids
# and temporary files to session_files: they are ended and removed on exit as well.

session_pids=()
session_files=()

end_x_session() {
    local i
    # Last started first: the program, then the window manager, then the server.
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill "${session_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        wait "${session_pids[i]}" 2>/dev/null || true
    done
    if ((${#session_files[@]} > 0)); then
        rm -rf "${session_files[@]}"
    fi
}

start_x_session() {
    local screen=$1 number="" _
    XDG_RUNTIME_DIR=$(mktemp -d)
    session_files+=("$XDG_RUNTIME_DIR")
    export XDG_RUNTIME_DIR
    trap end_x_session EXIT
    # The file exists before Xvfb starts, so that the first read below does not race the shell
    # that opens it for Xvfb.
    : >"$XDG_RUNTIME_DIR/display"
    # Xvfb writes the number of the display it took, and a newline, once clients can connect.
    # -noreset keeps it from resetting, and dropping the window manager, when a client leaves.
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" \
        >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 &
    session_pids+=($!)
    for _ in $(seq 100); do
        # read succeeds only on a whole line.
        read -r number <"$XDG_RUNTIME_DIR/display" && break
        number=""
        kill -0 "${session_pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$number" ]]; then
        echo "Xvfb did not start:" >&2
        cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
    openbox >/dev/null 2>&1 &
    session_pids+=($!)
    # The window manager is in charge once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start on $DISPLAY" >&2
    return 1
}
