# Two devices on one network play without any server. Bea first mistypes the code; at the end Ann, the host, quits.

# The port is fixed, so an address of its own keeps this journey apart from others.
echo "{\"ownAddress\": \"127.$((RANDOM % 250 + 1)).$((RANDOM % 250)).$((RANDOM % 250 + 1))\"}" >settings.json
ZARNOK_SETTINGS=$PWD/settings.json

player ann <<STEPS
  $(to_local_menu)
  $(host_room code)
  $(play_in_step ann first)
  expect hidden WifiSignal
  $(sit_out_pause menu)
  $(play_in_step ann second)
  $(quit_from_pause_menu)
STEPS
code=$(await_file code)
player bea <<STEPS
  $(to_local_menu)
  $(join_room "${code:0:3}-${code:3}")
  expect text _DIALOG_CREATEJOIN_CONTENT_WRONG_CODE
  tap BtnOK
  tap DiaLogCreateJoinHost/Close
  $(join_room "$code")
  $(play_in_step bea first)
  $(pause_briefly menu)
  $(play_in_step bea second)
  expect text _DIALOG_WAITING_MULTI_CONTENT_DISCONNECT
  key Escape
  expect scene MainMenu
STEPS
await_players
