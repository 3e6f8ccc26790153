# The player confirms a new style of the touch controls, and finds it after a restart.
device=phone

prepare() {
    use_device phone
    drive <<STEPS
      boot
      expect scene MainMenu
      wait 5
STEPS
}

journey() {
    drive <<STEPS
      boot
      expect scene MainMenu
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

restart() {
    drive <<STEPS
      boot
      expect scene MainMenu
      list slots $1
STEPS
}
