# The game goes on where it was after Bea's connection is cut, after both are cut, and after she quits and comes back
# by the room code.
server_start "$PWD/server"

cut_off() {
    for number in "$@"; do server_call control/cut "player=$number"; done
}

retry() {
    printf '%s\n' 'expect text _DIALOG_WAITING_MULTI_ONLINE_CONTENT_DISCONNECT' "until meet $1" 'tap BtnRetry'
}

player ann <<STEPS
  $(to_online_menu)
  $(host_room code)
  $(play_in_step ann start)
  run cut_off 2
  expect text _DIALOG_WAITING_MULTI_CONTENT_WAITING_3
  note memory frame
  until meet one-cut
  $(play_in_step ann one)
  expect memory frame above noted
  run cut_off 1 2
  $(retry both-cut)
  $(play_in_step ann both)
  $(wait_for_rejoin)
STEPS
code=$(await_file code)
player bea <<STEPS
  $(to_online_menu)
  $(join_room "$code")
  $(play_in_step bea start)
  $(retry one-cut)
  $(play_in_step bea one)
  $(retry both-cut)
  $(play_in_step bea both)
  $(rejoin "$code")
STEPS
await_players
