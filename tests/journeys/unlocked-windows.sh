# On a file system that cannot lock, a second window's start takes nothing of the first window's save in progress:
# the save that the first window is told of is the one in its slot.
use_device phone

# START_UNLOCKED: a start without internet that is told that the folder cannot be locked.
START_UNLOCKED='boot
  expect text _DATA_FOLDER_UNGUARDED_TITLE
  tap BtnOK
  expect text _BOOT_NO_INTERNET_TITLE'

# RESUME_UNLOCKED DIGITS: such a start, which resumes the save made offline with that score.
RESUME_UNLOCKED() {
    printf '%s\n' "$START_UNLOCKED" "tap BtnOK" "tap BtnStart" "tap text _DIALOG_BUTTON_RESUME" "expect game playing" \
        "expect memory score 0x$1"
}

ZARNOK_OFFLINE=1 drive_unlockable <<STEPS
  pref KVD_KEY_FIRST_LAUNCH int 0
  $START_UNLOCKED
  tap BtnOK
  $(PAUSE_WITH_SCORE 111100)
  $SAVE_WITHOUT_INTERNET
STEPS

# The second window starts while the library of the first one is halfway through writing the slot.
hold=$work/hold
mkdir -p "$hold"
(
    until [[ -e $hold/halfway ]]; do sleep 0.1; done
    ZARNOK_OFFLINE=1 drive_unlockable <<<"$START_UNLOCKED" >"$work/second.log" 2>&1 && touch "$work/second.done"
    touch "$hold/go-on"
) &
ZARNOK_CONSOLE_WRITES_IN_PLACE=1 ZARNOK_CONSOLE_HOLD_SAVES=$hold ZARNOK_OFFLINE=1 drive_unlockable <<STEPS
  $(RESUME_UNLOCKED 111100)
  tap BtnPause
  memory score 0x222200
  $SAVE_WITHOUT_INTERNET
STEPS
wait
[[ -e $work/second.done ]] || fail "the second window did not start: $(<"$work/second.log")"
[[ ! -e $(slot_file -1).rollback ]] || fail "the save was told done with its rollback left"

ZARNOK_OFFLINE=1 drive_unlockable <<<"$(RESUME_UNLOCKED 222200)"
