#!/usr/bin/env bash
# Builds Horde and starts it. Options go to the game; see --help.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release horde content
exec "$HORDE_ROOT/build/release/horde" "$@"
