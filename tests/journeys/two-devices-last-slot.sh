# Both devices take the last free slot at once: the phone's new cell for it is held while the tablet takes it. Neither
# save ends beyond the last slot, and the phone is asked about the tablet's.
server_start server
export ZARNOK_PATIENCE=120
share_saves 100000 200000

before=$(count_requests 'POST /api/games/cloud/cells')
server_fault 'POST /api/games/cloud/cells' stall times=1
on_device phone <<STEPS
  $WELCOME_BACK
  $(PAUSE_WITH_SCORE 600000)
  tap BtnSave
  tap Slot3
  expect text _DIALOG_TITLE_SAVE_OTHER_DEVICE
  expect no text _SAVE_COMPLETE
  tap text _DIALOG_BUTTON_KEEP
  expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE
  tap BtnOK
STEPS
await_request 'POST /api/games/cloud/cells' "$before"

use_device tablet
drive <<STEPS
  $WELCOME_BACK
  $(PAUSE_WITH_SCORE 700000)
  tap BtnSave
  tap Slot3
  expect text _SAVE_COMPLETE
STEPS
server_heal
await_device
(($(cloud_checksums | wc -l) == 3)) || fail "the game has $(cloud_checksums | wc -l) cells"
[[ $(cloud_checksums | tail -1) == "$(checksum "$(slot_file 2)")" ]] || fail "the tablet's save left the last slot"
cmp "$(slot_file 2)" "$work/phone/Save/2.sav"
