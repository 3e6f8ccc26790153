# Random taps, keys, pad presses, backgrounding and network changes: no crash, no hang, no dead end.
# MONKEY_SEEDS picks other seeds and MONKEY_STEPS another length.
server_start server

# The seed also picks where the run begins: at the first start, in the menu or in the game.
run() {
    local seed=$1 beginning=
    export ZARNOK_DATA_DIR=$work/device-$seed
    ((seed % 3 == 0)) || { already_consented && beginning=$'expect scene MainMenu\n'; }
    ((seed % 3 != 2)) || beginning+=$'tap BtnStart\n tap BtnSingle\n expect scene Game\n'
    timeout 1500 "$ZARNOK_BIN/zarnok-drive" 2>"trail-$seed" <<<"boot
        $beginning
        monkey $seed ${MONKEY_STEPS:-200}" || fail "$(tail -n 150 "trail-$seed")
The monkey with seed $seed failed."
}

runs=()
for seed in ${MONKEY_SEEDS:-1 2 3}; do
    run "$seed" &
    runs+=($!)
done
status=0
for pid in "${runs[@]}"; do
    wait "$pid" || status=1
done
exit $status
