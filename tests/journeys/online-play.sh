# Ann opens a room and Bea joins it by its code. They stay in step through a pause and a spell in the background:
# first on a quick connection, then on a slow one whose relay releases three frames at a time.
server_start "$PWD/server"

play_online() {
    mkdir "$1" && cd "$1"
    player ann <<STEPS
      $(to_online_menu)
      $(host_room code)
      tap BtnConfirm
      expect link invite/zbq2?goto=multiplayer&room=
      until meet invited
      $(play_in_step ann first)
      tap WifiSignal
      shot online-play.png
      $(pause_briefly menu)
      $(sit_out_pause away)
      $(play_in_step ann second)
      $(quit_from_pause_menu)
STEPS
    code=$(await_file code)
    player bea <<STEPS
      $(to_online_menu)
      until meet invited
      $(join_room "${code^^}")
      $(play_in_step bea first)
      $(sit_out_pause menu)
      expect no dialog
      background
      foreground
      expect dialog DialogPause
      shot online-pause.png
      until meet away-paused
      tap BtnResume
      $(play_in_step bea second)
      expect text $code
      shot online-left.png
      tap BtnDone
      expect scene MainMenu
STEPS
    await_players
    cd ..
}

play_online quick
server_option relayDelayMilliseconds 120
server_option framePerUpdate 3
play_online slow
