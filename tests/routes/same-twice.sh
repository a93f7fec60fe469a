#!/usr/bin/env bash
# same-twice.sh DRIVER [ARGUMENTS]: runs the driver twice side by side, the second time taking pictures along its route.
# Both runs must succeed and leave the same trace: a run repeats exactly, and a picture changes nothing in it.
set -euo pipefail
digests=$(mktemp -d)
trap 'rm -r "$digests"' EXIT

run() { "${@:2}" --trace /dev/fd/3 3>&1 >&2 | cksum >"$digests/$1"; }
run first "$@" &
mkdir "$digests/pictures"
ROUTE_SHOTS="$digests/pictures" run second "$@"
wait $!
cmp "$digests/first" "$digests/second"
