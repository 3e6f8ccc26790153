# The tablet saves over the phone's save, and the phone's next sign-in keeps its own aside. The phone is closed, by a
# quit and by a kill, before its player opens the saves, and again while the notice is shown: each later start tells,
# with the time it was kept aside, from the start menu's load and from the pause menu's save, until the notice is
# closed. Then it never comes back.
server_start server

use_device phone
drive <<STEPS
  $FIRST_SIGN_IN
  $(SAVE_IN_SLOT1 100000)
STEPS
use_device tablet
drive <<STEPS
  $FIRST_SIGN_IN
  $(SAVE_OVER_SLOT1 100000 500000)
STEPS

NOTICE=_DIALOG_CONTENT_SAVE_KEPT_ASIDE

# killed STEPS: runs them on the current device, and then kills the app.
killed() {
    local status=0
    drive <<<"$1
      kill" || status=$?
    ((status == 137)) || fail "the app ended with $status before it could be killed"
}

# kept_at FILE: when the notice written there says the save was kept aside, in seconds since 1970.
kept_at() {
    local shown
    shown=$(grep -o '[0-9][0-9]/[0-9][0-9]/[0-9]\{4\} [0-9][0-9]:[0-9][0-9]:[0-9][0-9]' "$1") ||
        fail "the notice names no time: $(cat "$1")"
    date -d "$(sed -E 's#(..)/(..)/(....) #\3-\2-\1 #' <<<"$shown")" +%s
}

use_device phone
before=$(date +%s)
drive <<STEPS
  $WELCOME_BACK_SYNCED
STEPS
after=$(date +%s)
cmp -s "$(slot_file 0)" "$work/tablet/Save/0.sav" || fail "the phone did not take the tablet's save"
[[ -s $(slot_file 0).bak ]] || fail "the phone's save was not kept aside"
killed "$WELCOME_BACK_SYNCED"

# The start menu's load tells, with the time, and the app is killed while it does.
killed "$WELCOME_BACK_SYNCED
  tap BtnStart
  tap BtnLoad
  expect text $NOTICE
  write text $NOTICE from-the-start-menu.txt"
at=$(kept_at from-the-start-menu.txt)
((before <= at && at <= after)) || fail "kept aside at $at, not between $before and $after"

# The pause menu's save tells the same, and the app quits while it does.
drive <<STEPS
  $WELCOME_BACK_SYNCED
  $(PAUSE_WITH_SCORE 200000)
  tap BtnSave
  expect text $NOTICE
  write text $NOTICE from-the-pause-menu.txt
STEPS
cmp from-the-start-menu.txt from-the-pause-menu.txt

# Closed, it is not told again, in that run nor after a kill.
killed "$WELCOME_BACK_SYNCED
  tap BtnStart
  tap BtnLoad
  expect text $NOTICE
  tap BtnOK
  expect dialog DialogSaveLoad
  wait 1
  expect no text $NOTICE
  tap DialogSaveLoad/Close
  tap BtnLoad
  expect dialog DialogSaveLoad
  wait 1
  expect no text $NOTICE"
drive <<STEPS
  $WELCOME_BACK_SYNCED
  tap BtnStart
  tap BtnLoad
  expect dialog DialogSaveLoad
  wait 1
  expect no text $NOTICE
  tap Slot1
  expect game playing
  expect memory score 0x500000
  tap BtnPause
  tap BtnSave
  expect dialog DialogSaveLoad
  wait 1
  expect no text $NOTICE
STEPS
