#!/usr/bin/env bash
# Builds Horde and runs its tests. Options go to ctest. HORDE_PRESET=sanitize runs them under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

preset=${HORDE_PRESET:-release}
build "$preset"
cd "$HORDE_ROOT"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
