# A player saves on her phone, goes on from that save on her tablet, and finds the later save back on the phone.
server_start server

use_device phone
drive <<STEPS
  boot
  tap BtnStart
  expect hidden BtnLoad
  tap BtnSingle
  expect game playing
  fight
  tap BtnPause
  memory score 0x123400
  tap BtnSave
  tap Slot3
  tap text _DIALOG_BUTTON_SIGN_IN
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap Slot3
  expect text _SAVE_COMPLETE
STEPS
cp "$(slot_file 0)" first.sav

use_device tablet
drive <<STEPS
  $FIRST_SIGN_IN
  $(LOAD_SLOT 1 123400)
  run cmp first.sav $(slot_file 0)
  tap BtnPause
  memory score 0x567800
  tap BtnMainMenu
  tap BtnYes
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_CONFIRMATION
  tap BtnYes
  expect scene MainMenu
STEPS
cp "$(slot_file 0)" second.sav

server_stop
server_start server

use_device phone
drive <<STEPS
  $WELCOME_BACK
  $(LOAD_KEPT_ASIDE 567800)
STEPS
cmp second.sav "$(slot_file 0)"
cmp first.sav "$(slot_file 0).bak"

# Another player sees none of it.
settings_with bea.json '"playerName": "Bea"'
use_device bea
ZARNOK_SETTINGS=$work/bea.json drive <<STEPS
  $FIRST_SIGN_IN
  tap BtnStart
  expect visible BtnSingle
  expect hidden BtnLoad
STEPS
