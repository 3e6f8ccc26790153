# The player rearranges the on-screen controls, finds them so after a restart, and resets them.
already_consented

open_editor='
  tap BtnSettings
  tap BtnControlSettings
  tap BtnCustomize
  expect dialog DialogAdvancedControlSettings'
attack=0x2

# Attack goes from near the corner to 0.7 of the width and half the height, and grows by half.
drive <<STEPS
  boot
  expect scene MainMenu
  $open_editor
  drag btn_b by -203 243
  tap btn_b
  tap btn_b
  tap Style
  tap Item1
  tap BtnConfirm
  expect dialog DialogControls
STEPS

drive <<STEPS
  play
  fight
  # 70 from its new centre: inside the button only at its new size.
  touch 0 at 0.7 0.5 by 70 0
  expect memory keys $attack
  lift 0
  expect memory keys 0
  # Where it was there is nothing now, so only the D-pad counts.
  touch 0 at 0.859 0.163
  touch 1 dpad by 60 0
  expect memory keys 0x800
  lift 0
  lift 1

  tap BtnPause
  $open_editor
  expect text 1.5
  expect text _ADVANCED_CONTROL_ARCADE
  tap BtnReset
  tap BtnYes
  expect no text 1.5
  tap BtnConfirm
  key Escape
  key Escape
  tap BtnResume
  expect game playing
  touch 0 at 0.859 0.163
  expect memory keys $attack
STEPS
