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
# ZARNOK_CRASH_KEEP=FOLDER keeps there the folders of the runs that fail, with their logs and traces.
# Besides the kills, each flush of the journey in turn fails with EIO, as a failing disk's would, the journey goes on
# as it can, and the power is cut when it ends (ZARNOK_CRASH_FAULTS=0 leaves these runs out).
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
mkdir -p "$harness/flushing" "$harness/not-flushing"

# told WHAT: the player has just been told that this is done; zarnok-crash-check says what WHAT can be. For
# "file PATH", a file of the data folder, it notes the file's MD5 as it is now.
told() {
    local kind=$1
    shift
    # A file renamed into place whose folder's flush then failed is stored, and the player was told that a power cut
    # may undo it: "file-maybe" and "pref-maybe" hold it to outlast a kill only.
    if [[ $kind == file || $kind == pref ]] && renamed_not_durably "$([[ $kind == file ]] && echo "$1" || echo prefs.json)"
    then
        kind+=-maybe
    fi
    if [[ $kind == file* ]]; then
        echo "$kind $1 $(md5sum <"$ZARNOK_DATA_DIR/$1" | cut -c1-32)" >>"$told_file"
    else
        echo "$kind $*" >>"$told_file"
    fi
}

# renamed_not_durably PATH: whether the trace's last rename of that file of the data folder was noted not durable.
renamed_not_durably() {
    [[ -f ${ZARNOK_CRASH_TRACE:-} ]] || return 1
    awk -v suffix="/$1" '
        function names(path) { return substr(path, length(path) - length(suffix) + 1) == suffix }
        $1 ~ /^[0-9]+$/ && $2 == "rename" && names($3) { last = "rename" }
        $1 == "not-durable" && names($2) { last = "not-durable" }
        END { exit last != "not-durable" }' "$ZARNOK_CRASH_TRACE"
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

# check_restart WHEN RESTART: restarts on the data folder $ZARNOK_DATA_DIR and the server of $server_dir, and prints
# what the check finds, each line beginning with WHEN.
check_restart() {
    local when=${1:+$1: } cut=()
    [[ $1 != "power cut"* ]] || cut=(--power-cut)
    rm -f "$dir/slots.json"
    "$2" "$dir/slots.json" >"$dir/restart.log" 2>&1 || {
        echo "${when}the restart failed:"
        sed 's/^/  /' "$dir/restart.log"
    }
    "$ZARNOK_BIN/zarnok-crash-check" check --device "$ZARNOK_DATA_DIR" --slots "$dir/slots.json" \
        --cloud "$server_dir/server.db" --before "$harness/before" --since "$since" --told "$told_file" \
        $(printf -- '--known %s ' "$harness"/known-*.json) "${check_options[@]}" "${cut[@]}" | sed "s/^/$when/" || true
}

# check_both WHAT: restarts without internet and then as the scenario says, on the data folder and the server given.
check_both() {
    check_restart "${1:+$1, }without internet" restart_offline
    check_restart "$1" restart
}

# listing FOLDER: its files with their bytes, modes and times, and its folders: all of it that a restart reads.
listing() {
    (cd "$1" && find . -type d -printf '%p/\n' -o -printf '%p %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# run_once LIBRARY [N [fail]]: in a subshell, one journey on a fresh copy of the prepared state, killed before file
# operation N when N is given, with a library that flushes what it writes or one that never does; with "fail", that
# operation fails with EIO instead, the journey goes on as it can, and the power is cut when it ends. Prints what the
# checks find, leaves the journey's file operations in $harness/LIBRARY/RUN/trace, and marks the run done with
# $harness/LIBRARY/RUN.done, RUN being N or fail-N; a run that ends before it has failed. With a flushing library it
# checks both what the kill or the failure left and what a power cut at the same point would have left; with the
# other only the latter, for a kill leaves the same.
run_once() {
    local library=$1 status=0 name same= fail=${3:-} kill_at=${2:-} fail_at=
    [[ -z $fail ]] || fail_at=$2 kill_at=
    dir=$harness/$library/${fail:+fail-}${2:-0}
    mkdir -p "$dir/cut"
    for name in "${prepared[@]}"; do cp -a "$work/$name" "$dir/"; done
    export ZARNOK_DATA_DIR=$dir/$device told_file=$dir/told
    touch "$told_file"
    cd "$dir"
    server_start "$dir/server"
    since=$(date +%s%3N)
    # The library may write the slot in place, as one by others might.
    ZARNOK_CONSOLE_WRITES_IN_PLACE=${ZARNOK_CONSOLE_WRITES_IN_PLACE-1} \
        ZARNOK_CONSOLE_FLUSHES=$([[ $library == flushing ]] && echo 1 || echo 0) \
        ZARNOK_CRASH_FAULT_PATIENCE=${ZARNOK_CRASH_FAULT_PATIENCE:-15} \
        ZARNOK_CRASH_TRACE=$dir/trace ZARNOK_CRASH_AT=$kill_at ZARNOK_CRASH_FAIL_AT=$fail_at \
        ZARNOK_CRASH_POWER_CUT=$dir/cut/$device journey >"$dir/journey.log" 2>&1 || status=$?
    if [[ -z $fail ]] && ((status != 0 && status != 137)); then
        echo "the journey failed by itself ($status):"
        sed 's/^/  /' "$dir/journey.log"
    fi
    # A journey that ends before its Nth operation checks nothing that the run without a kill has not.
    if [[ -n $kill_at ]] && ! grep -q '^killed before' "$dir/trace" 2>/dev/null; then
        echo "the journey was not killed: it performed $(grep -c '^[0-9]' "$dir/trace" 2>/dev/null || echo 0) file operations"
    fi
    if [[ -n $fail_at ]] && ! grep -q "^failed $fail_at " "$dir/trace" 2>/dev/null; then
        echo "no operation failed: the journey performed $(grep -c '^[0-9]' "$dir/trace" 2>/dev/null || echo 0) file operations"
    fi
    "$ZARNOK_BIN/zarnok-crash-check" trace "$dir/trace" || true
    # The cloud outlasts the device's power cut as the kill found it, so its restart gets a copy from before the other.
    server_stop
    cp -a "$dir/server" "$dir/cut/"
    if [[ $library == flushing ]]; then
        # Where all was flushed, the power cut leaves what the kill did, and its check would find the same.
        [[ -d $dir/cut/$device && $(listing "$dir/$device") == $(listing "$dir/cut/$device") ]] && same=1
        server_start "$dir/server"
        check_both "$([[ -n $fail ]] && echo "after the failure" || echo kill)"
        server_stop
    fi
    if [[ ! -d $dir/cut/$device ]]; then
        echo "no power-cut image"
    elif [[ -z $same ]]; then
        export ZARNOK_DATA_DIR=$dir/cut/$device
        server_start "$dir/cut/server"
        check_both "power cut"
        server_stop
    fi
    touch "$dir.done"
}

libraries=(flushing not-flushing)
declare -A total from=([flushing]=1)
# The journey without a kill gives the number of operations to kill at, and must itself leave sound data, also after
# a power cut at its end.
for library in "${libraries[@]}"; do
    (run_once "$library" >"$harness/$library/0.found") &
done
wait
for library in "${libraries[@]}"; do
    [[ -e $harness/$library/0.done ]] || fail "the journey without a kill could not be run ($library library)"
    total[$library]=$(grep -c '^[0-9]' "$harness/$library/0/trace" || true)
    ((total[$library] > 0)) || fail "the journey performed no file operation"
    echo "${total[$library]} file operations with a $library library"
done
# Up to the first operation in which the two libraries' journeys differ, they do the same, and the one that never
# flushes leaves what the other does: its kills start there.
operations() {
    grep '^[0-9]' "$harness/$1/0/trace" | sed -E "s|$harness/$1/0/||; s/\.[0-9]+-([0-9]+)\.tmp$/.\1.tmp/"
}
from[not-flushing]=$(awk 'NR == FNR { seen[FNR] = $0; next } seen[FNR] != $0 { first = FNR; exit }
    END { print first ? first : FNR + 1 }' <(operations flushing) <(operations not-flushing))
echo "the libraries' journeys differ from operation ${from[not-flushing]} on"
if [[ -n ${ZARNOK_CRASH_LIST:-} ]]; then
    for library in "${libraries[@]}"; do
        echo "with a $library library:"
        sed "s|$harness/$library/0/||" "$harness/$library/0/trace"
        cat "$harness/$library/0.found"
    done
    exit 0
fi

# Each flush of the journey without a kill, as the numbers of the operations to fail.
flushes() {
    [[ ${ZARNOK_CRASH_FAULTS:-1} == 0 ]] || grep -E '^[0-9]+ flush ' "$harness/$1/0/trace" | cut -d' ' -f1
}

# start_run LIBRARY N [fail]: one run in the background, with at most ZARNOK_CRASH_JOBS at once.
start_run() {
    (
        trap server_stop EXIT
        local found=$harness/$1/${3:+fail-}$2.found
        run_once "$@" >"$found"
        [[ -s $found ]] || rm -rf "$harness/$1/${3:+fail-}$2"
    ) &
    while (($(jobs -rp | wc -l) >= ${ZARNOK_CRASH_JOBS:-3})); do wait -n || true; done
}

for library in "${libraries[@]}"; do
    for ((n = from[$library]; n <= total[$library]; n++)); do start_run "$library" "$n"; done
    for n in $(flushes "$library"); do start_run "$library" "$n" fail; done
done
wait

failures=0 runs=0
[[ -z ${ZARNOK_CRASH_KEEP:-} ]] || rm -rf "$ZARNOK_CRASH_KEEP"
for library in "${libraries[@]}"; do
    for run in 0 $(seq "${from[$library]}" "${total[$library]}") $(flushes "$library" | sed 's/^/fail-/'); do
        ((++runs))
        found=$harness/$library/$run.found
        if [[ ! -e $harness/$library/$run.done ]]; then
            echo "the run ended early" >>"$found"
            tail -n 5 "$harness/$library/$run"/*.log >>"$found" 2>&1 || true
        fi
        [[ -s $found ]] || continue
        ((++failures))
        if [[ $run == 0 ]]; then
            at="0: no kill, a power cut at the end"
        elif [[ $run == fail-* ]]; then
            at="$(grep -m1 '^failed' "$harness/$library/$run/trace" || echo "${run#fail-}: did not fail"), a power cut at the end"
        else
            at=$(grep -m1 '^killed before' "$harness/$library/$run/trace" || echo "$run: not killed")
        fi
        printf '%s (%s library)\n' "${at#killed before }" "$library" | sed "s|$harness/$library/$run/||"
        sed "s/^/  /; s|$harness/$library/$run/||g" "$found"
        # The work folder goes at the end, and a rare failure is worth its logs and traces.
        if [[ -n ${ZARNOK_CRASH_KEEP:-} ]]; then
            mkdir -p "$ZARNOK_CRASH_KEEP/$library"
            cp -a "$harness/$library/$run" "$found" "$ZARNOK_CRASH_KEEP/$library/" 2>/dev/null || true
        fi
    done
done
((failures == 0)) || fail "$failures of $runs runs left the data unsound (each run 0 has no kill, each fail-N a failed flush)"
