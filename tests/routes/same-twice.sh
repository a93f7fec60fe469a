#!/usr/bin/env bash
# same-twice.sh DRIVER [ARGUMENTS]: runs the driver twice side by side; both runs must succeed and leave the same trace.
set -euo pipefail
digests=$(mktemp -d)
trap 'rm -r "$digests"' EXIT

run() { "${@:2}" --trace /dev/fd/3 3>&1 >&2 | cksum >"$digests/$1"; }
run first "$@" &
run second "$@"
wait $!
cmp "$digests/first" "$digests/second"
