# A library that offers only the entry points that a game calls, and whose LZ4 decoder answers the bytes that it read,
# plays alone, and carries an online game on when Bea comes back to it from the machine state that the relay sends.
export ZARNOK_EMULATOR_LIB=$ZARNOK_BIN/libombrixContract.so

already_consented
drive <<'STEPS'
  scene MainMenu
  play
  fight
  note memory frame
  expect memory frame above noted 60
STEPS

server_start "$PWD/server"
player ann <<STEPS
  $(to_online_menu)
  $(host_room code)
  $(play_in_step ann start)
  expect text _DIALOG_WAITING_MULTI_CONTENT_WAITING_3
  note memory frame
  until meet left
  $(play_in_step ann back)
  expect memory frame above noted
STEPS
code=$(await_file code)
player bea <<STEPS
  $(to_online_menu)
  $(join_room "$code")
  $(play_in_step bea start)
  $(quit_from_pause_menu)
  $(to_online_menu)
  until meet left
  $(join_room "$code")
  expect scene Game
  expect memory phase 0x8014
  $(play_in_step bea back)
STEPS
await_players
