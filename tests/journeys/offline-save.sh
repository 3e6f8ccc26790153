# A save made without internet can be resumed, survives a failed upload, and reaches another device in the slot chosen.
server_start server

accept_upload='expect text _DIALOG_TITLE_CONNECTION_DETECTED
  tap text _DIALOG_BUTTON_OK
  tap Slot2'

use_device phone
drive <<STEPS
  $FIRST_SIGN_IN
  network off
  $(PAUSE_WITH_SCORE 111100)
  $SAVE_WITHOUT_INTERNET
STEPS
[[ ! -e $(slot_file 0) ]] || fail "the offline save went into a slot"

ZARNOK_OFFLINE=1 drive <<STEPS
  $(RESUME_OFFLINE_SAVE 111100)
  tap BtnPause
  memory score 0x222200
  $SAVE_WITHOUT_INTERNET
STEPS

server_fault /storage/upload fail times=1
drive <<STEPS
  $WELCOME_BACK
  $accept_upload
  expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
  expect pref has_local_save_for_reconnect 1
STEPS

drive <<STEPS
  $WELCOME_BACK
  $accept_upload
  expect text GAME 2
  expect pref has_local_save_for_reconnect 0
STEPS
cmp "$(slot_file -1)" "$(slot_file 1)"

use_device tablet
drive <<STEPS
  $FIRST_SIGN_IN
  $(LOAD_SLOT 2 222200)
STEPS
