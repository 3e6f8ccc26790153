# A signed-in player saves over a slot that the cloud holds too.
device=phone

prepare() {
    first_signed_in_save
    # What a start fetches once is in place, so that the journey's operations are those of the save.
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      wait 5
STEPS
    # The player chose to give up the old save when she confirmed.
    check_options=(--new-score 300000 --overwritten "$(md5sum <"$(slot_file 0)" | cut -c1-32 | tr a-f A-F)")
}

journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      $(PAUSE_WITH_SCORE 300000)
      tap BtnSave
      tap Slot1
      expect text _DIALOG_TITLE_SAVE_CONFIRMATION
      tap BtnYes
      expect text _SAVE_COMPLETE
      run told save 300000
      tap BtnOK
STEPS
}
