# A player's later save from her tablet reaches her phone, whose own save is kept as the backup, and she is told so.
device=phone

prepare() {
    use_device phone
    drive <<STEPS
      $FIRST_SIGN_IN
      $(SAVE_IN_SLOT1 100000)
STEPS
    # What a start fetches once is in place, so that the journey's operations are those of the sync.
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      wait 5
STEPS
    use_device tablet
    drive <<STEPS
      $FIRST_SIGN_IN
      $(LOAD_SLOT 1 100000)
      tap BtnPause
      memory score 0x500000
      tap BtnSave
      tap Slot1
      expect text _DIALOG_TITLE_SAVE_CONFIRMATION
      tap BtnYes
      expect text _SAVE_COMPLETE
STEPS
}

journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      $(LOAD_KEPT_ASIDE 500000)
STEPS
}
