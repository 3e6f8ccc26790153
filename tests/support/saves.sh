# Functions for journeys that save and load; source it, don't run it. Upper-case names stand for steps.

# use_device NAME: what follows happens on that device, whose player has consented, has seen the hints and has
# rated this version, so that no question gets in the way.
use_device() {
    export ZARNOK_DATA_DIR=$work/$1
    [[ -d $ZARNOK_DATA_DIR ]] && return
    already_consented
    drive <<'STEPS'
      pref IsCompletedTutorialPlayGameScene int 1
      pref IsCompletedTutorialDialogPause int 1
      pref HasRated int 1
      pref KEY_LAST_VERSION text 99.9.9
STEPS
}

# slot_file NUMBER: the path of a slot's file on the current device.
slot_file() {
    echo "$ZARNOK_DATA_DIR/Save/$1.sav"
}

# The start of a player who has signed in on this device before.
WELCOME_BACK='boot
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK'

# The same start, once the synchronisation that the sign-in began has ended, and the downloads of the start with it:
# what follows can neither race them, as a network that goes off would, nor find their files still unwritten.
WELCOME_BACK_SYNCED='boot
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  expect synced
  expect idle
  tap BtnOK'

FIRST_SIGN_IN='scene MainMenu
  tap BtnSettings
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap DialogSettings/Close'

# A start without internet, where a start before has been online.
BOOT_OFFLINE='pref KVD_KEY_FIRST_LAUNCH int 0
  boot
  expect text _BOOT_NO_INTERNET_TITLE
  tap BtnOK'

# From the pause menu without internet: saves into the first slot, which keeps the save aside until it can go up.
SAVE_WITHOUT_INTERNET='tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_WITHOUT_INTERNET
  tap text _DIALOG_BUTTON_OK
  expect text _SAVE_COMPLETE'

# From the pause menu: saves over the first slot, after a yes to "Overwrite this save?".
OVERWRITE_SLOT1='tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_CONFIRMATION
  tap BtnYes
  expect text _SAVE_COMPLETE'

# PAUSE_WITH_SCORE DIGITS: plays a new game, and pauses it with that score.
PAUSE_WITH_SCORE() {
    printf '%s\n' play fight "tap BtnPause" "expect game paused" "memory score 0x$1"
}

# SAVE_IN_SLOT1 DIGITS: plays a new game with that score and saves it into the first slot, which must be free.
SAVE_IN_SLOT1() {
    PAUSE_WITH_SCORE "$1"
    printf '%s\n' "tap BtnSave" "tap Slot1" "expect text _SAVE_COMPLETE"
}

# SAVE_IN_SLOT 1|2|3 DIGITS: plays a new game with that score and saves it into that slot, where nothing is asked.
SAVE_IN_SLOT() {
    PAUSE_WITH_SCORE "$2"
    printf '%s\n' "tap BtnSave" "tap Slot$1" "expect text _SAVE_COMPLETE"
}

# RESUME_OFFLINE_SAVE DIGITS: starts without internet and resumes the save made offline, which holds that score.
RESUME_OFFLINE_SAVE() {
    printf '%s\n' boot "expect text _BOOT_NO_INTERNET_TITLE" "tap BtnOK" "tap BtnStart" "tap text _DIALOG_BUTTON_RESUME" \
        "expect game playing" "expect memory score 0x$1"
}

# LOAD_SLOT 1|2|3 DIGITS: from the main menu, loads a slot and expects that score.
LOAD_SLOT() {
    printf '%s\n' "tap BtnStart" "tap BtnLoad" "tap Slot$1" "expect game playing" "expect memory score 0x$2"
}

# SAVE_OVER_SLOT1 DIGITS NEW: from the main menu, loads the first slot, which holds that score, and saves over it with
# the new score, after a yes to "Overwrite this save?".
SAVE_OVER_SLOT1() {
    LOAD_SLOT 1 "$1"
    printf '%s\n' "tap BtnPause" "memory score 0x$2" "$OVERWRITE_SLOT1"
}

# LOAD_KEPT_ASIDE DIGITS: from the main menu, past the notice that the save made here was kept aside, loads the
# first slot and expects that score.
LOAD_KEPT_ASIDE() {
    printf '%s\n' "tap BtnStart" "tap BtnLoad" "expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE" "tap BtnOK" "tap Slot1" \
        "expect game playing" "expect memory score 0x$1"
}

# Two devices of one player: each is a data folder of its own on the one server.

# on_device NAME: runs the steps of the standard input on that device in the background, which keeps running while
# the journey goes on. await_device waits for it to end well.
on_device() {
    local steps
    steps=$(cat)
    (
        export ZARNOK_DATA_DIR=$work/$1
        exec "$ZARNOK_BIN/zarnok-drive" <<<"$steps"
    ) &
    device_pid=$!
}

await_device() {
    wait "$device_pid" || fail "the steps of the device in the background failed"
}

# count_requests MATCH: how many requests the server has seen that contain that text.
count_requests() {
    server_requests | grep -c "$1" || true
}

# await_request MATCH COUNT: waits until the server has seen more than COUNT such requests.
await_request() {
    until (($(count_requests "$1") > $2)); do
        kill -0 "$device_pid" 2>/dev/null || fail "the device ended before it sent $1"
        sleep 0.1
    done
}

# checksum FILE: its MD5 as the cloud keeps it.
checksum() {
    md5sum "$1" | cut -d' ' -f1 | tr a-f A-F
}

# cloud_checksums: one line for each of the player's cells, in slot order: the checksum of the save it holds.
cloud_checksums() {
    sqlite3 "$server_dir/server.db" 'SELECT checksum FROM cells ORDER BY position'
}

# share_saves SCORE...: the phone signs in and saves a game with each score into the next slot; the tablet signs in,
# and so holds the same saves.
share_saves() {
    local score slot=0 steps=()
    for score in "$@"; do
        ((++slot))
        steps+=("memory score 0x$score" "tap BtnSave" "tap Slot$slot" "expect text _SAVE_COMPLETE" "tap BtnOK")
    done
    use_device phone
    drive <<STEPS
      $FIRST_SIGN_IN
      $(PAUSE_WITH_SCORE 0)
      $(printf '%s\n' "${steps[@]}")
STEPS
    use_device tablet
    drive <<STEPS
      $FIRST_SIGN_IN
STEPS
}
