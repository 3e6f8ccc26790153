# Functions for journeys with two copies of the app side by side; source it, don't run it.
# Player 1 is Ann, player 2 is Bea. The files through which they wait for each other lie in the current folder.

players=()

# player NAME: runs the steps of the standard input in the background, on that player's own device.
player() {
    local steps
    steps=$(cat)
    (
        me=$1 ZARNOK_DATA_DIR=$PWD/$1
        already_consented
        exec "$ZARNOK_BIN/zarnok-drive" <<<"$steps"
    ) &
    players+=($!)
}

await_players() {
    local pid
    for pid in "${players[@]}"; do wait "$pid" || fail "a player's steps failed"; done
    players=()
}

# await_file FILE: prints what the last player started writes there.
await_file() {
    until [[ -s $1 ]]; do
        kill -0 "${players[-1]}" 2>/dev/null || fail "$1 was never written"
        sleep 0.05
    done
    cat "$1"
}

# For the step `until meet POINT`, which ends once both players have reached it.
meet() {
    touch "$1.$me"
    [[ -e $1.ann && -e $1.bea ]]
}

# The functions below print steps.

to_local_menu() {
    printf '%s\n' 'scene MainMenu' 'tap BtnStart' 'tap BtnMulti'
}

to_online_menu() {
    printf '%s\n' 'scene MainMenu' 'tap BtnStart' 'tap BtnOnline' 'tap OnlineMulButton'
}

# host_room FILE: creates a room and writes its code there.
host_room() {
    printf '%s\n' 'tap BtnCreate' 'expect dialog DiaLogCreateJoinHost' "write RoomCode $1"
}

# join_room CODE: as at a keyboard, the code is typed into the field that has the focus, and Enter sends it.
join_room() {
    printf '%s\n' 'tap BtnJoin' 'expect focus InputRoomCode' "type $1" 'key Return'
}

# play_in_step NAME ROUND: both hold a key, each sees both keys in the game, and afterwards the machines are the same.
play_in_step() {
    local key=Right other=bea
    [[ $1 == ann ]] || key=Up other=ann
    cat <<STEPS
      expect scene Game
      expect no dialog
      expect game playing
      until meet $2-playing
      hold key K 4
      expect memory phase 0x8014
      press key $key
      expect memory keys 0x800
      expect memory keys2 0x100
      until meet $2-pressed
      release key $key
      expect memory keys 0
      expect memory keys2 0
      expect same machine $2-trace.$1 $2-trace.$other
      until meet $2-compared
STEPS
}

# pause_briefly ROUND, and sit_out_pause ROUND for the other player.
pause_briefly() {
    printf '%s\n' 'tap BtnPause' 'expect dialog DialogPause' "until meet $1-paused" 'tap BtnResume'
}

sit_out_pause() {
    printf '%s\n' 'expect text _DIALOG_WAITING_MULTI_CONTENT_WAITING_1' 'expect game paused' "until meet $1-paused"
}

quit_from_pause_menu() {
    printf '%s\n' 'tap BtnPause' 'tap BtnMainMenu' 'tap text _DIALOG_BUTTON_QUIT' 'expect scene MainMenu'
}

# wait_for_rejoin: Ann waits while Bea leaves the room and comes back by its code, and then both play on from where
# Ann was.
wait_for_rejoin() {
    printf '%s\n' 'expect text _DIALOG_WAITING_MULTI_CONTENT_WAITING_3' 'note memory frame' 'until meet left'
    play_in_step ann back
    echo 'expect memory frame above noted'
}

# rejoin CODE: Bea leaves for the main menu and joins the room again, which restarts her from Ann's machine.
rejoin() {
    quit_from_pause_menu
    to_online_menu
    echo 'until meet left'
    join_room "$1"
    printf '%s\n' 'expect scene Game' 'expect memory phase 0x8014'
    play_in_step bea back
}
