# The game stands still under the pause menu, and a rewind really takes its memory back in time.
drive <<'STEPS'
  play
  fight
  expect disabled BtnRewind

  tap BtnPause
  expect dialog DialogPause
  expect hidden dpad
  note memory frame
  wait 0.5
  # Time in the menu does not charge the rewind.
  skip 31
  expect memory frame noted
  key Escape
  expect memory frame above noted
  expect visible dpad
  expect disabled BtnRewind

  background
  foreground
  expect dialog DialogPause
  expect game paused
  tap BtnResume

  note memory x
  hold dpad by 80 0 30
  expect memory x above noted
  memory lives 1
  skip 30

  tap BtnRewind
  expect text "Turn the game back by 15 seconds?"
  expect game paused
  key Escape
  expect game playing
  expect memory lives 1
  wait 0.6

  # This game is younger than the history, so it goes all the way back to its title screen.
  tap BtnRewind
  note memory frame
  tap BtnYes
  expect game playing
  expect memory frame below noted
  expect memory phase 0x8
  expect memory x 0
  expect pref key_rewindCount 1
  expect disabled BtnRewind
  fight

  tap BtnPause
  tap BtnMainMenu
  tap text _DIALOG_BUTTON_QUIT
  expect scene MainMenu
STEPS
