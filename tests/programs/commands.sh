#!/usr/bin/env bash
# Bad command lines give one clear line, and the driver's script mode keeps its interface.
source "$(dirname "$0")/common.sh"

refused_by() {
    "$bin/$1" "${@:3}" >"$work/out" 2>&1 && fail "$1 accepted: ${*:3}"
    [[ $(wc -l <"$work/out") == 1 ]] && grep -q -- "$2" "$work/out" || fail "$1 ${*:3} gave: $(cat "$work/out")"
}
refused() { refused_by wobbletune "$@"; }
touch "$work/file"
refused --frobnicate --frobnicate
refused_by wobbletune-server --frobnicate --frobnicate
refused 1280x720 --window huge
refused "no app directory" --app-dir "$work/none" --storage "$work/storage"
refused "storage folder" --storage "$work/file/storage"
"$bin/wobbletune" --version | grep -q '^wobbletune [0-9]' || fail "no version"

"$bin/wobbletune-drive" script --size 800x600 >"$work/answers" <<END
state
wait 4000
events
sounds
tree
tap 1
shot $work/shot.png
key back
END
line=0
for expected in '"scene":"Main"' '"time":4000,"scene":"LoadScrollBtn","frame":3' logoanimcomplete 'rhymes_logo.mp3","found":true' \
    '"symbol":"SettingButton"' '^{"error"' '"live":{"objects"' '"scene":"LoadScrollBtn","frame":2'; do
    ((++line))
    grep -q -- "$expected" <(sed -n "${line}p" "$work/answers") || fail "answer $line lacks $expected"
done
grep -q PNG "$work/shot.png" || fail "no picture"

# The seed decides every random choice, so the same seed and the same input give the same run.
run_with_seed() {
    printf 'wait 5000\ntap 400 300\nwait 3000\nsounds\ntree\n' |
        "$bin/wobbletune-drive" script --seed "$1" --size 800x600 | md5sum
}
first=$(run_with_seed 5)
[[ $(run_with_seed 5) == "$first" ]] || fail "one seed gave two runs"
[[ $(run_with_seed 6) != "$first" ]] || fail "the seed changes nothing"
