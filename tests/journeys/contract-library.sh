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
  $(wait_for_rejoin)
STEPS
code=$(await_file code)
player bea <<STEPS
  $(to_online_menu)
  $(join_room "$code")
  $(play_in_step bea start)
  $(rejoin "$code")
STEPS
await_players
