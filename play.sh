#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing play
build play
exec build/brassquall "$@"
