# The player confirms a new style of the touch controls, and finds it after a restart.
device=phone
restart_start=$MENU_START

prepare() {
    first_start
}

journey() {
    drive <<STEPS
      $MENU_START
      tap BtnSettings
      tap BtnControlSettings
      tap BtnCustomize
      expect dialog DialogAdvancedControlSettings
      tap Style
      tap Item1
      tap BtnConfirm
      expect dialog DialogControls
      expect pref KEY_CONTROLLER_STYLE 1
      run told pref KEY_CONTROLLER_STYLE 1
      wait 10
STEPS
}
