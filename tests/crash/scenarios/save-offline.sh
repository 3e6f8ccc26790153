# A signed-in player without internet saves, which keeps the save aside until it can be uploaded.
device=phone
check_options=(--new-score 200000)

prepare() {
    use_device phone
    drive <<STEPS
      $FIRST_SIGN_IN
      boot
      wait 5
STEPS
}

journey() {
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      network off
      $(PAUSE_WITH_SCORE 200000)
      $SAVE_WITHOUT_INTERNET
      run told save 200000
STEPS
}
