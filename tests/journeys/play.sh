# The same moves by touch, keyboard and gamepad; two fingers at once; each filter and size.
server_start server
already_consented
jab=3 jump=6 spin=8

# moves RIGHT ATTACK JUMP SPECIAL: each is a target of `hold`.
moves() {
    cat <<STEPS
      note memory x
      hold $1 20
      expect memory x above noted
      hold $2 3
      expect memory move $jab
      wait 0.3
      hold $3 3
      expect memory move $jump
      wait 0.7
      hold $4 3
      expect memory move $spin
      expect memory keys 0
STEPS
}

drive <<STEPS
  boot
  tap BtnStart
  tap BtnSingle
  expect scene Game

  # The first-play hints hold the game, and ignore a tap in their first second.
  expect text _TUTORIAL_STATE_PAUSEBUTTON
  expect game paused
  expect hidden dpad
  wait 1.1
  tap at 0.5 0.9
  expect text _TUTORIAL_STATE_REWINDBUTTON
  tap at 0.5 0.9
  expect text _TUTORIAL_STATE_REWINDBUTTON
  wait 1.1
  tap at 0.04 0.92
  expect game playing
  expect pref IsCompletedTutorialPlayGameScene 1

  fight
  $(moves "dpad by 80 0" btn_b btn_c btn_a)

  # Right is bit 11 of the keys, B is bit 1.
  touch 1 dpad by 80 0
  touch 2 btn_b
  expect memory keys 0x802
  lift 1
  expect memory keys 0x2
  lift 2

  # Enter passes the title screen as well as I.
  play
  key Return
  expect memory phase 0x8014

  play
  key I
  expect memory phase 0x8014
  $(moves "key D" "key L" "key K" "key J")

  play
  plug
  pad dpad/up
  expect hidden dpad
  pad buttonNorth
  expect memory phase 0x8014
  $(moves "pad dpad/right" "pad buttonEast" "pad buttonSouth" "pad buttonWest")
STEPS

# look FILTER PIXEL_PERFECT PICTURE...
look() {
    cat <<STEPS
      pref key_classic_filter int $1
      pref KEY_PIXEL_PERFECT int $2
      play
      expect picture ${*:3}
      shot picture-$3-$2.png 0
STEPS
}

drive <<STEPS
  $(look 0 0 sharp 963x722)
  $(look 1 0 smooth 963x722)
  $(look 2 0 scanlines 963x722)
  $(look 0 1 sharp 960x672)
  $(look 1 1 smooth 960x672)
  $(look 2 1 scanlines 960x672)
STEPS
