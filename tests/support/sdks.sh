# Functions for journeys that read the journals of the SDK stand-ins; source it, don't run it.

# told SERVICE TEXT: whether that service's journal on the current device holds the text.
told() {
    grep -qF -- "$2" "$ZARNOK_DATA_DIR/sdk/$1.jsonl" 2>/dev/null
}

expect_told() {
    told "$@" || fail "${ZARNOK_DATA_DIR##*/}: $1 was not told $2"
}

expect_not_told() {
    ! told "$@" || fail "${ZARNOK_DATA_DIR##*/}: $1 was told $2"
}
