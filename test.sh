#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, without a display or a sound card.
#   ./test.sh [sanitize] [arguments for ctest, such as -R Weapon]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

preset=test
if [[ ${1:-} == sanitize ]]; then
    preset=sanitize
    shift
fi

install_missing play test
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
