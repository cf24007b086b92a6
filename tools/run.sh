#!/usr/bin/env bash
# Builds the game and runs it: tools/run.sh [deepshaft options], e.g.
#   tools/run.sh                      # in a window
#   tools/run.sh --headless --script docs/examples/first_minute.script
set -u
cd "$(dirname "$0")/.."
. tools/deps.sh

deepshaft_install_packages
deepshaft_build release deepshaft

headless=false
for arg in "$@"; do [ "$arg" = "--headless" ] && headless=true; done
if ! $headless && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the game window on." >&2
  echo "Run it without a window instead:  tools/run.sh --headless [--script FILE]" >&2
  exit 1
fi
exec build/release/bin/deepshaft "$@"
