#!/usr/bin/env bash
# Builds everything and runs the tests: tools/test.sh [release|sanitize]
set -u
cd "$(dirname "$0")/.."
. tools/deps.sh

preset="${1:-release}"
case "$preset" in
  release|sanitize) ;;
  *) echo "usage: tools/test.sh [release|sanitize]" >&2; exit 2 ;;
esac

deepshaft_install_packages
deepshaft_build "$preset"
exec ctest --preset "$preset"
