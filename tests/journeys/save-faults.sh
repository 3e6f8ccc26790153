# Whatever fails or is killed during a save or a synchronisation, the slot holds a whole save and the player is told.
server_start server

overwrite='tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_CONFIRMATION
  tap BtnYes'
save_error='expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
  tap BtnOK
  expect dialog DialogPause'

# sync_fails_keeping FILE FAULT...: under each fault in turn the synchronisation of a start fails, the player is told
# when she opens her saves, and the first slot still holds FILE.
sync_fails_keeping() {
    local file=$1 fault
    shift
    for fault in "$@"; do
        server_fault $fault
        drive <<STEPS
      $WELCOME_BACK
      tap BtnStart
      tap BtnLoad
      expect text _DIALOG_TITLE_SAVE_SYNCING_ERROR
      tap text _DIALOG_BUTTON_CONTINUE
      expect text GAME 1
STEPS
        server_heal
        cmp "$file" "$(slot_file 0)"
    done
}

# kill_during REQUEST STEPS: stalls that request, runs the steps, and kills the app once the request has arrived.
kill_during() {
    server_fault "$1" stall times=1
    local status=0
    drive <<STEPS || status=$?
      $2
      until (( \$(count_requests '$1') > $(count_requests "$1") ))
      kill
STEPS
    ((status == 137)) || fail "the app ended with $status before it could be killed"
}

use_device phone
drive <<STEPS
  $FIRST_SIGN_IN
  $(PAUSE_WITH_SCORE 100000)
  run server_fault 'POST /api/games/cloud/cells' fail times=1
  tap BtnSave
  tap Slot1
  $save_error
  $overwrite
  expect text _SAVE_COMPLETE
  tap BtnOK
  run cp $(slot_file 0) old.sav
  memory score 0x200000

  # The library cannot write: a folder is in the way of its draft.
  run mkdir -p $(slot_file 0).part/in-the-way
  $overwrite
  $save_error
  run cmp old.sav $(slot_file 0) && rm -r $(slot_file 0).part

  $(for request in upload/header /storage/upload 'PUT /api/games/cloud'; do
    printf '%s\n' "run server_fault '$request' fail times=1" "$overwrite" "$save_error"
done)
  # The cloud's copy cannot be looked at, so the save is not even asked about.
  run server_expire_tokens
  tap BtnSave
  tap Slot1
  $save_error
  run cp $(slot_file 0) new.sav
STEPS

# The cloud still holds the old save, as this device last saw it, so the new one goes up at the next sign-in. Each
# failed request of that synchronisation is told, and changes nothing.
sync_fails_keeping new.sav 'players/me fail' 'cells/data rubbish' '/storage/upload fail' 'cloud/cells/ refuse'

kill_during /storage/upload "$WELCOME_BACK"
server_heal
cmp new.sav "$(slot_file 0)"

server_fault cells/data fail times=1
drive <<STEPS
  $WELCOME_BACK
  tap BtnStart
  tap BtnLoad
  tap text _DIALOG_BUTTON_TRY_AGAIN
  tap Slot1
  expect game playing
  expect memory score 0x200000
STEPS
cmp new.sav "$(slot_file 0)"
[[ ! -e $(slot_file 0).bak ]] || fail "a save that reached the cloud was backed up"

# Killed while the file is on its way, the cloud keeps the old save until the next start sends the new one.
kill_during /storage/upload "$WELCOME_BACK
  $(PAUSE_WITH_SCORE 300000)
  $overwrite"
server_heal
cp "$(slot_file 0)" killed.sav
drive <<STEPS
  $WELCOME_BACK
  $(LOAD_SLOT 1 300000)
STEPS
cmp killed.sav "$(slot_file 0)"

# Killed during the last request, which the server still carries out, the new save counts.
kill_during 'PUT /api/games/cloud' "$WELCOME_BACK
  $(PAUSE_WITH_SCORE 400000)
  $overwrite"
server_heal
drive <<STEPS
  $WELCOME_BACK
  $(LOAD_SLOT 1 400000)
  tap BtnPause
  memory score 0x500000
  run server_fault /storage/upload fail times=1
  $overwrite
  $save_error
  run cp $(slot_file 0) mine.sav
STEPS

# Where another device has written since, the cloud wins, and the save that did not get through is kept beside it.
use_device tablet
drive <<STEPS
  $FIRST_SIGN_IN
  $(LOAD_SLOT 1 400000)
  tap BtnPause
  memory score 0x600000
  tap BtnMainMenu
  tap BtnYes
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_CONFIRMATION
  tap BtnYes
  expect scene MainMenu
STEPS

use_device phone
sync_fails_keeping mine.sav '/storage/objects truncate' '/storage/objects corrupt'

kill_during /storage/objects "$WELCOME_BACK"
server_heal
cmp mine.sav "$(slot_file 0)"

drive <<STEPS
  $WELCOME_BACK
  $(LOAD_KEPT_ASIDE 600000)
STEPS
cmp mine.sav "$(slot_file 0).bak"
