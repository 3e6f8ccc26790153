# Whatever keeps the data folder from serving the app, the player is told in the window, never left with nothing.
already_consented

# listing: the data folder as it stands, to show that a start wrote nothing there.
listing() {
    find "$ZARNOK_DATA_DIR" -printf '%P %y %s %T@\n' | sort
}

# Older versions locked a file named "lock"; a folder at that name stops nothing now.
rm -f "$ZARNOK_DATA_DIR/lock" && mkdir "$ZARNOK_DATA_DIR/lock"
printf 'boot\nexpect scene MainMenu\n' | drive 2>lock-name.err ||
    fail "a folder at the old lock's name stopped the app: $(<lock-name.err)"

# A disk that the system made read-only after errors still holds the saves: the game plays, and says that nothing
# will be kept.
if can_mount_read_only; then
    before=$(listing)
    drive_read_only <<'STEPS' 2>read-only.err ||
      boot
      expect text _DATA_FOLDER_READ_ONLY_TITLE
      expect text _DATA_FOLDER_REASON_READ_ONLY
      tap BtnOK
      expect scene MainMenu
STEPS
        fail "the app did not play on a read-only folder: $(<read-only.err)"
    grep -qF "nothing can be saved in the data folder $ZARNOK_DATA_DIR" read-only.err ||
        fail "no line about the read-only folder: $(<read-only.err)"
    [[ $before == "$(listing)" ]] || fail "the read-only folder changed"
else
    echo "no mount namespace of our own here: the read-only folder is not tried" >&2
fi

# A file system that cannot lock: the game plays, and says that only one window may use the folder.
drive_unlockable <<'STEPS' 2>unguarded.err || fail "no start without a lock: $(<unguarded.err)"
  boot
  expect text _DATA_FOLDER_UNGUARDED_TITLE
  tap BtnOK
  expect scene MainMenu
STEPS
grep -qF "the data folder $ZARNOK_DATA_DIR cannot be locked" unguarded.err || fail "no line about the lock: $(<unguarded.err)"

# The shipped program in a real window, which must show why it stops and wait for the player there. Its line on the
# standard error stream comes at once, before the wait.
read -r number < <(exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>xvfb.log & echo $! >xvfb.pid)
trap 'kill "$(<"$work/xvfb.pid")" 2>/dev/null' EXIT

# stops_in_window TITLE LINE: starts the app, which must say LINE at once and show TITLE until a click, then stop.
stops_in_window() {
    local window app status=0
    # The X libraries keep memory until the process ends, which the leak check would report.
    DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 \
        "$ZARNOK_BIN/zarnok" 2>said &
    app=$!
    for ((try = 0; try < 300; ++try)); do
        kill -0 $app 2>/dev/null || fail "the app ended without a window: $(<said)"
        window=$(DISPLAY=:$number xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && grep -qF "$2" said && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window \"$1\" within 30 s"
    grep -qF "$2" said || fail "no line \"$2\" while the window waits: $(<said)"
    sleep 0.5
    kill -0 $app 2>/dev/null || fail "the window did not wait for the player"
    DISPLAY=:$number xdotool mousemove --window "$window" 640 360 click 1
    wait $app || status=$?
    ((status != 0)) || fail "the app went on after \"$1\""
}

export ZARNOK_DATA_DIR=$work/a-file
echo "not a folder" >"$ZARNOK_DATA_DIR"
stops_in_window "Zarnok 2 cannot start" "cannot use the data folder $ZARNOK_DATA_DIR"

export ZARNOK_DATA_DIR=$work/device
flock --nonblock "$ZARNOK_DATA_DIR" true || fail "the folder stayed locked after its copy ended"
exec {held}<"$ZARNOK_DATA_DIR"
flock --nonblock $held || fail "cannot hold the folder as another copy would"
stops_in_window "Zarnok 2 is already open" "the data folder $ZARNOK_DATA_DIR is in use"
