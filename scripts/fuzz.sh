#!/usr/bin/env bash
# fuzz.sh [TARGET...]: fuzzes each target (all six by default) for SECONDS_EACH seconds, three at a time. Corpora, logs
# and findings are left in build/fuzz/runs.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

targets=("$@")
((${#targets[@]})) || targets=(save reply request sheet resource_list tile_map)

install_packages clang-19 libclang-rt-19-dev llvm-19
build fuzz horde-fuzz content
mkdir -p "$HORDE_ROOT/build/fuzz/runs"
cd "$HORDE_ROOT/build/fuzz/runs"

fuzz() {
    # Every input is written to a file, which is far quicker in memory.
    if TMPDIR=/dev/shm nice ../horde-fuzz --target="$1" "$1" -max_total_time="${SECONDS_EACH:-600}" -max_len=8192 \
        -timeout=20 -artifact_prefix="$1-" >"$1.log" 2>&1; then
        echo "$1: $(grep '^Done' "$1.log")"
    else
        echo "$1: FAILED, see $PWD/$1.log"
        return 1
    fi
}
export -f fuzz
printf '%s\n' "${targets[@]}" | xargs -P 3 -I{} bash -c 'fuzz {}'
