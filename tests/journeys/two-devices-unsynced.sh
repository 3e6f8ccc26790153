# The phone saves, the tablet loads that save and saves over it, and the phone, still running and not synchronised
# since, saves once more: it is asked about the tablet's save, not about its own.
server_start server
export ZARNOK_PATIENCE=120
share_saves 100000

use_device phone
on_device phone <<STEPS
  $WELCOME_BACK
  $(PAUSE_WITH_SCORE 300000)
  $OVERWRITE_SLOT1
  tap BtnOK
  run cp $(slot_file 0) phone-told.sav
  until [[ -e tablet-told.sav ]]
  memory score 0x400000
  tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_OTHER_DEVICE
  tap text _DIALOG_BUTTON_REPLACE
  expect text _SAVE_COMPLETE
STEPS
until [[ -e phone-told.sav ]]; do
    kill -0 "$device_pid" 2>/dev/null || fail "the phone did not save"
    sleep 0.1
done

use_device tablet
drive <<STEPS
  $WELCOME_BACK
  $(LOAD_SLOT 1 300000)
  tap BtnPause
  memory score 0x500000
  $OVERWRITE_SLOT1
STEPS
cp "$(slot_file 0)" tablet-told.sav
await_device
[[ $(cloud_checksums | head -1) == "$(checksum "$work/phone/Save/0.sav")" ]] || fail "the phone's save is not in its cell"
