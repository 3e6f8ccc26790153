# Two devices through a backend that reads neither the upload's `replaces` nor the new cell's `slot`, so that a new
# cell goes to the end of the list, whatever slot it was made for. The phone's new cell is held while the tablet saves
# into the same slot and is told. The phone then finds its cell beyond that slot, puts no save there, and asks about
# the tablet's.

# race SLOT ANSWER: on a fresh server, with the saves of the first slots below SLOT shared, both save into SLOT.
race() {
    local before scores=(100000 200000)
    server_stop
    rm -rf server "$work/phone" "$work/tablet"
    server_start server
    share_saves "${scores[@]:0:$1-1}"
    server_option ignoreCellFields 1 >/dev/null
    # The held request waits for the tablet to start and save, however long that takes.
    settings_with patient.json '"httpTimeoutSeconds": 3600'

    before=$(count_requests 'POST /api/games/cloud/cells')
    server_fault 'POST /api/games/cloud/cells' stall times=1 >/dev/null
    ZARNOK_SETTINGS=$PWD/patient.json on_device phone <<STEPS
      $WELCOME_BACK
      $(PAUSE_WITH_SCORE 600000)
      tap BtnSave
      tap Slot$1
      expect text _DIALOG_TITLE_SAVE_OTHER_DEVICE
      expect no text _SAVE_COMPLETE
      $2
STEPS
    await_request 'POST /api/games/cloud/cells' "$before"

    use_device tablet
    drive <<<"$WELCOME_BACK
      $(SAVE_IN_SLOT "$1" 700000)"
    cp "$(slot_file $(($1 - 1)))" tablet-told.sav
    server_heal >/dev/null
    await_device
}

# cell SLOT: the checksum of the save in that slot's cell.
cell() {
    cloud_checksums | sed -n "$1p"
}

export ZARNOK_PATIENCE=120

# The last free slot: the phone's cell would be the game's fourth, which no slot shows, so it is taken back.
race 3 'tap text _DIALOG_BUTTON_KEEP
  expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE
  tap BtnOK'
(($(cloud_checksums | wc -l) == 3)) || fail "the game has $(cloud_checksums | wc -l) cells"
[[ $(cell 3) == "$(checksum tablet-told.sav)" ]] || fail "the tablet's save left the last slot"
cmp tablet-told.sav "$work/phone/Save/2.sav"

# A slot below the last: the phone's cell would serve the next slot, where it stays empty. The yes replaces the
# tablet's save in the slot that both saved to, and the phone's save goes nowhere else.
race 2 'tap text _DIALOG_BUTTON_REPLACE
  expect text _SAVE_COMPLETE'
[[ $(cell 2) == "$(checksum "$work/phone/Save/1.sav")" ]] || fail "the phone's save is not in its slot's cell"
[[ $(cloud_checksums | wc -l) == 3 && -z $(cell 3) ]] || fail "the phone's save went into another slot's cell"
