# Twice the player saves over a slot and the upload fails, each time followed by a start with the sign-in sync. The
# cloud's copy has not changed meanwhile. No save may be lost but the one she confirmed the second save over.
device=phone

# unsent SCORE: saves over slot 1 while the upload fails.
unsent() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      $(PAUSE_WITH_SCORE "$1")
      run server_fault /storage/upload fail times=1
      tap BtnSave
      tap Slot1
      expect text _DIALOG_TITLE_SAVE_CONFIRMATION
      run md5sum <"$(slot_file 0)" | cut -c1-32 | tr a-f A-F >"$work/confirmed-over-$1"
      tap BtnYes
      expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
      tap BtnOK
STEPS
}

prepare() {
    use_device phone
    drive <<STEPS
      $FIRST_SIGN_IN
      $(SAVE_IN_SLOT1 100000)
STEPS
    unsent 110000
    unsent 120000
    # What the slot held when she confirmed the second save over it, which is the first once the sync has kept it.
    check_options=(--overwritten "$(<"$work/confirmed-over-120000")")
}

journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      tap BtnStart
      tap BtnLoad
      tap Slot1
      expect game playing
STEPS
}
