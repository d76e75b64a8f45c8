#!/usr/bin/env bash
# Includes point one way, and only the platform includes another library than fmt.
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/../../src"

below=
for layer in platform kit packs player 'activities alphabet Ungeneralise gameASFiles settings' shell; do
    for room in $layer; do
        [[ -d $room ]] || continue
        # Games take their contract from the activities' game host.
        allowed="$below$room"
        [[ $room == gameASFiles ]] && allowed+="|activities"
        grep -rnE '#\s*include\s*"' "$room" | grep -vE "#\s*include\s*\"($allowed)/" && fail "$room includes what is not below it"
        [[ $room == platform ]] && continue
        grep -rnE '#\s*include\s*<.*[./]' "$room" | grep -v '<fmt/' && fail "$room includes a library"
    done
    below+="${layer// /|}|"
done
exit 0
