# Back online, the player uploads the save made without internet into a slot.
device=phone

prepare() {
    use_device phone
    # What a start fetches once is in place, so that the journey's operations are those of the upload.
    drive <<STEPS
      $FIRST_SIGN_IN
      boot
      wait 5
STEPS
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      network off
      $(PAUSE_WITH_SCORE 111100)
      $SAVE_WITHOUT_INTERNET
STEPS
}

journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      expect text _DIALOG_TITLE_CONNECTION_DETECTED
      tap text _DIALOG_BUTTON_OK
      tap Slot2
      expect text GAME 2
      run told save 111100
      expect pref has_local_save_for_reconnect 0
STEPS
}
