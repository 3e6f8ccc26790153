# Two strangers are paired by quick join. When one of them quits, the other's wait runs out and ends in the main menu.
server_start "$PWD/server"
server_option waitingSeconds 2

player ann <<STEPS
  $(to_online_menu)
  tap BtnQuick
  expect dialog DialogQuickJoinRoom
  until meet waiting
  $(play_in_step ann game)
  $(quit_from_pause_menu)
STEPS
player bea <<STEPS
  $(to_online_menu)
  until meet waiting
  tap BtnQuick
  $(play_in_step bea game)
  expect dialog DialogWaitingMult
  expect scene MainMenu
STEPS
await_players
