# crash.sh SCENARIO: kills the app before each file operation of the scenario's journey in turn, restarts it, and
# checks what the restart finds. Run by journey.sh; docs/testing.md describes it.
#
# A scenario sets `device`, the device of the journey, and defines:
#   prepare          makes the devices and the server's state that each run starts from, in $work
#   journey          one drive, the one that is killed; it calls `told` for what the player was told was done
#   restart FILE     (optional) the drive after the kill, which ends with `list slots FILE`; by default a start of a
#                    player who signed in before, or as `restart_start` says
#   check_options    (optional) an array of more options for zarnok-crash-check
#   finish           (optional) runs once the harness has noted the prepared saves
# ZARNOK_CRASH_LIST=1 lists the journey's file operations and kills at none. ZARNOK_CRASH_JOBS runs that many at once.
# ZARNOK_CONSOLE_WRITES_IN_PLACE=0 has the library draft its files and rename them, where by default it writes in place.
scenario=$1
check_options=()

# A start of a player who has never signed in.
MENU_START='boot
  expect scene MainMenu'
restart_start=$WELCOME_BACK

restart() {
    drive <<STEPS
      $restart_start
      list slots $1
STEPS
}

# first_start: starts the device once, so that what a start fetches once is in place and the journey's operations are
# its own.
first_start() {
    use_device "$device"
    drive <<STEPS
      $MENU_START
      wait 5
STEPS
}
# first_signed_in_save: the device's player signs in for the first time and saves a score of 100000 into slot 1.
first_signed_in_save() {
    use_device "$device"
    drive <<STEPS
      $FIRST_SIGN_IN
      $(SAVE_IN_SLOT1 100000)
      tap BtnOK
STEPS
}
source "$scenario"

harness=$work/crash
mkdir -p "$harness/runs"

# told WHAT: the player has just been told that this is done; zarnok-crash-check says what WHAT can be. For
# "file PATH", a file of the data folder, it notes the file's MD5 as it is now.
told() {
    if [[ $1 == file ]]; then
        echo "file $2 $(md5sum <"$ZARNOK_DATA_DIR/$2" | cut -c1-32)" >>"$told_file"
    else
        echo "$*" >>"$told_file"
    fi
}

server_start "$work/server"
prepare
server_stop
"$ZARNOK_BIN/zarnok-crash-check" snapshot "$work/$device" "$work/server/server.db" >"$harness/before"
prepared=()
for folder in "$work"/*/; do
    name=$(basename "$folder")
    [[ $name == crash ]] && continue
    prepared+=("$name")
    [[ $name == server ]] || ZARNOK_DATA_DIR=$folder drive <<<"list slots $harness/known-$name.json"
done
if declare -F finish >/dev/null; then finish; fi

restart_offline() {
    ZARNOK_OFFLINE=1 drive <<STEPS
      boot
      expect text _BOOT_NO_INTERNET_TITLE
      tap BtnOK
      expect scene MainMenu
      list slots $1
STEPS
}

# check_restart WHEN RESTART: restarts, and prints what the check finds, each line beginning with WHEN.
check_restart() {
    local when=${1:+$1: }
    rm -f "$dir/slots.json"
    "$2" "$dir/slots.json" >"$dir/restart.log" 2>&1 || {
        echo "${when}the restart failed:"
        sed 's/^/  /' "$dir/restart.log"
    }
    "$ZARNOK_BIN/zarnok-crash-check" check --device "$ZARNOK_DATA_DIR" --slots "$dir/slots.json" \
        --cloud "$dir/server/server.db" --before "$harness/before" --since "$since" --told "$told_file" \
        $(printf -- '--known %s ' "$harness"/known-*.json) "${check_options[@]}" | sed "s/^/$when/" || true
}

# run_once [N]: in a subshell, one journey on a fresh copy of the prepared state, killed before file operation N when
# N is given. Prints what the checks find, leaves the journey's file operations in $harness/runs/N/trace, and marks
# the run done with $harness/runs/N.done; a run that ends before it has failed.
run_once() {
    local status=0 name
    dir=$harness/runs/${1:-0}
    mkdir -p "$dir"
    for name in "${prepared[@]}"; do cp -a "$work/$name" "$dir/"; done
    export ZARNOK_DATA_DIR=$dir/$device told_file=$dir/told
    touch "$told_file"
    cd "$dir"
    server_start "$dir/server"
    since=$(date +%s%3N)
    # The library may write the slot in place, as one by others might.
    ZARNOK_CONSOLE_WRITES_IN_PLACE=${ZARNOK_CONSOLE_WRITES_IN_PLACE-1} ZARNOK_CRASH_TRACE=$dir/trace ZARNOK_CRASH_AT=${1:-} journey \
        >"$dir/journey.log" 2>&1 || status=$?
    if ((status != 0 && status != 137)); then
        echo "the journey failed by itself ($status):"
        sed 's/^/  /' "$dir/journey.log"
    fi
    # A journey that ends before its Nth operation checks nothing that the run without a kill has not.
    if [[ -n ${1:-} ]] && ! grep -q '^killed before' "$dir/trace" 2>/dev/null; then
        echo "the journey was not killed: it performed $(grep -c '^[0-9]' "$dir/trace" 2>/dev/null || echo 0) file operations"
    fi
    # Without internet nothing can repair the slots from the cloud. Then as the scenario restarts.
    check_restart "without internet" restart_offline
    check_restart "" restart
    server_stop
    touch "$dir.done"
}

# The journey without a kill gives the number of operations to kill at, and must itself leave sound data.
run_once >"$harness/runs/0.found"
[[ -e $harness/runs/0.done ]] || fail "the journey without a kill could not be run"
total=$(grep -c '^[0-9]' "$harness/runs/0/trace" || true)
((total > 0)) || fail "the journey performed no file operation"
echo "$total file operations"
if [[ -n ${ZARNOK_CRASH_LIST:-} ]]; then
    sed "s|$harness/runs/0/||" "$harness/runs/0/trace"
    cat "$harness/runs/0.found"
    exit 0
fi

for ((n = 1; n <= total; n++)); do
    (
        trap server_stop EXIT
        run_once "$n" >"$harness/runs/$n.found"
        [[ -s $harness/runs/$n.found ]] || rm -rf "$harness/runs/$n"
    ) &
    while (($(jobs -rp | wc -l) >= ${ZARNOK_CRASH_JOBS:-3})); do wait -n || true; done
done
wait

failures=0
for ((n = 0; n <= total; n++)); do
    if [[ ! -e $harness/runs/$n.done ]]; then
        echo "the run ended early" >>"$harness/runs/$n.found"
        tail -n 5 "$harness/runs/$n"/*.log >>"$harness/runs/$n.found" 2>&1 || true
    fi
    [[ -s $harness/runs/$n.found ]] || continue
    ((++failures))
    at=$(grep -m1 '^killed before' "$harness/runs/$n/trace" || echo "$n: not killed")
    printf '%s\n' "${at#killed before }" | sed "s|$harness/runs/$n/||"
    sed 's/^/  /' "$harness/runs/$n.found"
done
((failures == 0)) || fail "$failures of $((total + 1)) runs left the data unsound (run 0 has no kill)"
