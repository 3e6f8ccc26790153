#!/usr/bin/env bash
# journey.sh SCRIPT [ARGUMENT...]: runs a journey in a temporary folder, with the functions of this folder at hand.
# Needs ZARNOK_BIN, the folder of the built programs.
set -euo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
script=$(realpath "$1")
shift

work=$(mktemp -d)
cd "$work"
trap 'status=$?; kill $(jobs -p) 2>/dev/null || true; server_stop; rm -rf "$work"; exit $status' EXIT

unset ZARNOK_SETTINGS ZARNOK_EMULATOR_LIB ZARNOK_OFFLINE
export ZARNOK_DATA_DIR=$work/device ZARNOK_COUNTRY=US ZARNOK_LANGUAGE=${ZARNOK_LANGUAGE:-en}

# Functions and variables are exported, so that the steps `run` and `until` can use them.
set -a

fail() {
    echo "$*" >&2
    exit 1
}

# Runs the app on the steps that come on the standard input.
drive() {
    "$ZARNOK_BIN/zarnok-drive"
}

for library in "$tests"/support/*.sh; do
    [[ $library == */journey.sh ]] || source "$library"
done
source "$script"
