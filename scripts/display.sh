# For the scripts that run programs on a virtual display, which source it.

# wait_for COMMAND...: repeats it until it succeeds, for about half a minute at most.
wait_for() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for: $*" >&2 && return 1; }
        sleep 0.1
    done
}

# Sets DISPLAY, and `server` to the process. When that is killed it takes its programs along.
start_virtual_display() {
    local number
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
    server=$!
    read -r -u 3 number || { echo "Xvfb did not start." >&2 && return 1; }
    export DISPLAY=:$number
}

# find_window PID: sets `window` to the one that the process shows.
find_window() {
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)
}
