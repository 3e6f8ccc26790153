# The "Game" scene keeps to real time, so the tour skips through the animations. The menu starts the ad network.
drive <<'STEPS'
  scene MainMenu
  wait 1
  play with-hints
  skip 1.5
  shot play-hint-pause.png 0
  tap at 0.5 0.9
  skip 1.5
  shot play-hint-rewind.png 0
  tap at 0.5 0.9
  fight
  skip 10
  shot play.png 0

  tap BtnPause
  skip 1.5
  shot pause-hint-options.png 0
  tap at 0.5 0.9
  skip 1.5
  shot pause-hint-rewards.png 0
  tap at 0.5 0.9
  skip 1
  expect dialog DialogPause
  shot pause.png 0
  tap BtnMainMenu
  skip 1
  shot pause-exit.png 0
  key Escape

  tap BtnRewards
  skip 1
  expect dialog DialogRewards
  shot rewards.png 0
  tap BtnInfo
  skip 1
  shot rewards-notes.png 0
  key Escape
  tap BtnReward0
  skip 1
  shot rewards-offer.png 0
  tap BtnYes
  expect enabled BtnSkipAd
  shot rewards-video.png 0
  key Escape
  skip 1
  expect dialog DialogRewards
  tap BtnReward1
  skip 1
  expect dialog DialogChooseCharacter
  shot rewards-character.png 0
  key Escape
  key Escape
  key Escape

  skip 21
  tap BtnRewind
  skip 1
  shot rewind-question.png 0
STEPS

# A fight for the README: a finger on the attack button, the rewind charged. It shows no text of the app, so only a
# run that keeps the pictures takes the time to walk into the first wave.
[[ -z ${ZARNOK_SHOTS:-} ]] || drive <<'STEPS'
  scene MainMenu
  wait 1
  play
  fight
  skip 40
  hold key Right 130
  wait 1.5
  tap btn_b
  wait 0.3
  tap btn_b
  wait 0.3
  touch 1 btn_b
  wait 0.1
  shot play-fight.png 0
  lift 1
STEPS

echo "no library" >broken.so
ZARNOK_EMULATOR_LIB=broken.so drive <<'STEPS'
  play
  shot play-failed.png
STEPS

# A game and a save that the library refuses.
mkdir bin
cp -RL "$ZARNOK_BIN"/{zarnok-drive,libombrixDX.so,assets} bin
head -c 60 "$ZARNOK_BIN/assets/ROMs/R_EN" >bin/assets/ROMs/R_EN
ZARNOK_BIN=$PWD/bin drive <<'STEPS'
  play
  shot play-refused-game.png
STEPS

already_consented 10
slot=$ZARNOK_DATA_DIR/Save_Underage/0.sav
mkdir -p "${slot%/*}"
echo "not a saved game" >"$slot"
drive <<'STEPS'
  scene MainMenu
  tap BtnStart
  tap BtnLoad
  tap Slot1
  expect text _PLAY_FAILED_SAVE
  shot play-refused-save.png
STEPS
