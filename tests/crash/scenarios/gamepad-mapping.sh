# The player remaps a gamepad button, confirms, and finds the mapping after a restart.
device=phone
restart_start=$MENU_START

prepare() {
    first_start
}

journey() {
    drive <<STEPS
      $MENU_START
      plug PS4 Controller
      steer BtnSettings
      pad buttonSouth
      expect dialog DialogSettings
      steer BtnControlSettings
      pad buttonSouth
      expect dialog DialogControllerMapping
      steer BTN_C-0
      pad buttonSouth
      expect dialog DialogButtonRecognition
      wait 0.6
      pad rightShoulder
      expect text R1
      steer BtnConfirm
      pad buttonSouth
      expect dialog DialogSettings
      run told file Settings/custom_button_mapping.txt
      wait 10
STEPS
}
