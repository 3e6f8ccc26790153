# With nothing but a gamepad, the player reaches every button, remaps one, and plays with it after a restart.
already_consented

press() {
    printf 'steer %s\npad buttonSouth\n' "$1"
}
jump=0x4

drive <<STEPS
  boot
  expect scene MainMenu
  plug PS4 Controller
  expect all reachable
  $(press BtnSettings)
  expect dialog DialogSettings
  expect all reachable
  $(press BtnControlSettings)
  expect dialog DialogControllerMapping
  expect all reachable
  $(press BTN_C-0)
  expect dialog DialogButtonRecognition
  wait 0.6
  pad rightShoulder
  expect text R1
  $(press BtnConfirm)
  expect dialog DialogSettings
  pad buttonEast
  expect no dialog
STEPS

drive <<STEPS
  play
  fight
  plug PS4 Controller
  expect hidden dpad
  press pad rightShoulder
  expect memory keys $jump
  release pad rightShoulder
  # The old button does nothing now, so only the D-pad counts.
  press pad buttonSouth
  press pad dpad/right
  expect memory keys 0x800
  release pad buttonSouth
  release pad dpad/right

  hold pad buttonNorth 45
  expect dialog DialogPause
  expect all reachable
  $(press BtnSettings)
  expect dialog DialogSettings
  expect all reachable
  pad buttonEast
  $(press BtnResume)
  expect game playing
STEPS
