# A second copy of the app on the data folder of a running one stops at once: it could undo the first one's saves.
# No name in the folder stands for the lock, so none that is deleted or planted lets the second one in.
use_device phone

# second_copy: starts another copy on the folder, which must fail, say why and which folder, and change nothing there.
second_copy() {
    local before after
    before=$(find "$ZARNOK_DATA_DIR" -printf '%P %s %T@\n' | sort)
    if drive <<<'boot' 2>"$work/second.err"; then
        fail "a second copy started on $ZARNOK_DATA_DIR"
    fi
    after=$(find "$ZARNOK_DATA_DIR" -printf '%P %s %T@\n' | sort)
    [[ ! -e $work/elsewhere ]] || fail "the second copy followed a link out of the folder"
    [[ $before == "$after" ]] || fail "the second copy changed the folder: $(diff <(echo "$before") <(echo "$after"))"
    grep -qF "$ZARNOK_DATA_DIR" "$work/second.err" || fail "the second copy did not name the folder: $(<"$work/second.err")"
    grep -qF ZARNOK_DATA_DIR "$work/second.err" || fail "the second copy did not tell how to run two: $(<"$work/second.err")"
}

ZARNOK_OFFLINE=1 drive <<STEPS
  $BOOT_OFFLINE
  $(PAUSE_WITH_SCORE 111100)
  $SAVE_WITHOUT_INTERNET
  run second_copy
  run rm -f $ZARNOK_DATA_DIR/lock && ln -s $work/elsewhere $ZARNOK_DATA_DIR/lock
  run second_copy
  tap text _DIALOG_BUTTON_OK
STEPS

ZARNOK_OFFLINE=1 drive <<<"$(RESUME_OFFLINE_SAVE 111100)"

# Once the first copy has ended, the folder is free again.
drive <<<'boot' || fail "the folder stayed taken after its copy ended"
