# Shared by the tests that run the real programs. Each takes the folder of the programs as its argument.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: tries for half a minute.
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}
