# A data folder renamed, or swapped for a link, while the app runs is still the one that it writes: its next save lands
# in the folder that it locked, never in what stands at the name now. A second copy on a new folder there writes alone.
use_device phone
data=$ZARNOK_DATA_DIR
moved=$work/phone-moved
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
listing() {
    find "$elsewhere" -printf '%P %s %T@\n' | sort
}
before=$(listing)

# second_copy: a copy on the new folder at the name may start, and writes there.
second_copy() {
    ZARNOK_OFFLINE=1 drive <<<'boot' 2>"$work/second.err" || fail "no copy could start on the new folder: $(<"$work/second.err")"
}

ZARNOK_OFFLINE=1 drive <<STEPS
  $BOOT_OFFLINE
  $(PAUSE_WITH_SCORE 111100)
  run mv $data $moved && mkdir $data
  run second_copy
  $SAVE_WITHOUT_INTERNET
STEPS
[[ -s $data/prefs.json ]] || fail "the second copy wrote nothing in its folder"
[[ ! -e $data/Save/-1.sav ]] || fail "the first copy saved into the second one's folder"
! grep -q Save_Checksum_-1 "$data/prefs.json" || fail "the first copy recorded its save in the second one's folder"
rm -rf "$data" && mv "$moved" "$data"

# The same with a link to a folder outside in place of the data folder.
ZARNOK_OFFLINE=1 drive <<STEPS
  $(RESUME_OFFLINE_SAVE 111100)
  tap BtnPause
  memory score 0x222200
  run mv $data $moved && ln -s $elsewhere $data
  $SAVE_WITHOUT_INTERNET
STEPS
[[ $(listing) == "$before" ]] || fail "the save was led out of the data folder through the link: $(listing)"
[[ -L $data ]] || fail "the link itself was replaced"
rm "$data" && mv "$moved" "$data"
ZARNOK_OFFLINE=1 drive <<<"$(RESUME_OFFLINE_SAVE 222200)"
