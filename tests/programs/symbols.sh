#!/usr/bin/env bash
# Two functions of one name in different libraries link without a word, and one of them is then called for the other.
set -euo pipefail
twice=$(find "$1/.." -name '*.a' -print0 | xargs -0 nm --defined-only |
    awk '$2 == "T" { strong[$3]++ } $2 == "W" { weak[$3] = 1 } END { for (s in strong) if (strong[s] > 1 || s in weak) print s }')
[ -z "$twice" ] || { echo "defined twice:"; c++filt <<<"$twice"; exit 1; }
