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
      $(SAVE_OVER_SLOT1 100000 500000)
STEPS
}

# Until the notice is on screen, the backup has its notice on disk.
journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      tap BtnStart
      tap BtnLoad
      expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE
      run told notice
      tap BtnOK
      tap Slot1
      expect game playing
      expect memory score 0x500000
STEPS
}
