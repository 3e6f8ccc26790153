# A phone and a tablet of one player save over one slot at once. Whichever request of an upload is held, and whichever
# device lands first, a save that a device was told is saved is replaced only after a yes to a question about it.
server_start server
export ZARNOK_PATIENCE=120
share_saves 100000
round=0

KEEP='tap text _DIALOG_BUTTON_KEEP
  expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE
  tap BtnOK
  expect no text _SAVE_COMPLETE'
REPLACE='tap text _DIALOG_BUTTON_REPLACE
  expect text _SAVE_COMPLETE'

# told_aside NAME: what a device that the last race left with a told save of its own, replaced after a yes on the other
# device, is told once the sign-in has put the other's save in its slot.
told_aside() {
    [[ $1 == "${aside:-}" ]] && printf '%s\n' 'expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE' 'tap BtnOK'
    return 0
}

# race FIRST SECOND REQUEST ANSWER: FIRST saves over slot 1, and that request of its upload is held while SECOND saves
# over slot 1 as well and is told. Then the held request goes on, and FIRST is asked about SECOND's save.
race() {
    local first=$1 second=$2 request=$3 answer=$4 before
    # Saves of equal bytes are one save to the cloud, so each race plays to scores of its own.
    ((++round))
    before=$(count_requests "$request")
    server_fault "$request" stall times=1
    on_device "$first" <<STEPS
      $WELCOME_BACK
      $(PAUSE_WITH_SCORE "${round}20000")
      tap BtnSave
      $(told_aside "$first")
      tap Slot1
      expect text _DIALOG_TITLE_SAVE_CONFIRMATION
      tap BtnYes
      expect text _DIALOG_TITLE_SAVE_OTHER_DEVICE
      run cp $work/$first/Save/0.sav $first-unsent.sav
      $answer
STEPS
    await_request "$request" "$before"

    use_device "$second"
    drive <<STEPS
      $WELCOME_BACK
      $(PAUSE_WITH_SCORE "${round}30000")
      tap BtnSave
      $(told_aside "$second")
      tap Slot1
      expect text _DIALOG_TITLE_SAVE_CONFIRMATION
      tap BtnYes
      expect text _SAVE_COMPLETE
STEPS
    cp "$(slot_file 0)" "$second-told.sav"
    server_heal
    await_device
}

# kept FIRST SECOND: the cloud and FIRST's slot hold SECOND's told save, and FIRST's own stands beside it.
kept() {
    [[ $(cloud_checksums) == "$(checksum "$2-told.sav")" ]] || fail "$2's told save left its cell"
    cmp "$2-told.sav" "$work/$1/Save/0.sav"
    cmp "$1-unsent.sav" "$work/$1/Save/0.sav.bak"
}

# replaced FIRST: the cloud holds what FIRST saved after its yes.
replaced() {
    [[ $(cloud_checksums) == "$(checksum "$work/$1/Save/0.sav")" ]] || fail "$1's save is not in its cell"
}

race phone tablet 'PUT /api/games/cloud' "$KEEP"
kept phone tablet
race tablet phone 'PUT /api/games/cloud' "$KEEP"
kept tablet phone
race phone tablet /storage/upload "$REPLACE"
replaced phone
aside=tablet
race tablet phone upload/header "$REPLACE"
replaced tablet
