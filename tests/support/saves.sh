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

FIRST_SIGN_IN='scene MainMenu
  tap BtnSettings
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap DialogSettings/Close'

# From the pause menu without internet: saves into the first slot, which keeps the save aside until it can go up.
SAVE_WITHOUT_INTERNET='tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_WITHOUT_INTERNET
  tap text _DIALOG_BUTTON_OK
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

# RESUME_OFFLINE_SAVE DIGITS: starts without internet and resumes the save made offline, which holds that score.
RESUME_OFFLINE_SAVE() {
    printf '%s\n' boot "expect text _BOOT_NO_INTERNET_TITLE" "tap BtnOK" "tap BtnStart" "tap text _DIALOG_BUTTON_RESUME" \
        "expect game playing" "expect memory score 0x$1"
}

# LOAD_SLOT 1|2|3 DIGITS: from the main menu, loads a slot and expects that score.
LOAD_SLOT() {
    printf '%s\n' "tap BtnStart" "tap BtnLoad" "tap Slot$1" "expect game playing" "expect memory score 0x$2"
}
