#!/usr/bin/env bash
# Builds Horde and measures it against its targets. Name groups (stepping, battle, drawing, hitches, drift, program,
# sound) to run only those.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages xvfb xdotool
build release horde content horde-bench
exec "$HORDE_ROOT/build/release/horde-bench" "$@"
