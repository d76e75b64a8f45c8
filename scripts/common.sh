# Shared by the scripts beside it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [test]: installs what is missing of packages.txt, and the figure set.
install_packages() {
    local wanted installed package missing=() sudo=()
    wanted=$(awk -v also="${1:-}" '!/^#/ && NF && ($2 == "" || $2 == also) { print $1 }' "$root/scripts/packages.txt")
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        if ((EUID != 0)); then
            if ! command -v sudo >/dev/null; then
                echo "This needs root. As root, run: apt-get install ${missing[*]}" >&2
                exit 1
            fi
            sudo=(sudo)
        fi
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    if [[ ! $root/node_modules/.package-lock.json -nt $root/package-lock.json ]]; then
        echo "Installing the figure set"
        (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --no-update-notifier)
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset")
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
