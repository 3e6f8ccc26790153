# A save folder replaced by a link to elsewhere is not followed: a save into it fails and says so, the start puts
# nothing back through it, and nothing outside the data folder is written, renamed or removed.
use_device phone
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
echo theirs >"$elsewhere/-1.sav"
echo "their rollback" >"$elsewhere/-1.sav.rollback"
echo "their battery" >"$elsewhere/Bram.sav"
listing() {
    (cd "$elsewhere" && find . -printf '%p %s %T@\n' | sort && md5sum ./* | sort)
}
before=$(listing)
ln -s "$elsewhere" "$ZARNOK_DATA_DIR/Save"

ZARNOK_OFFLINE=1 drive <<STEPS
  boot
  expect scene MainMenu
  $(PAUSE_WITH_SCORE 123400)
  tap BtnSave
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_WITHOUT_INTERNET
  tap text _DIALOG_BUTTON_OK
  expect text _DIALOG_CONTENT_SAVE_SYNCING_ERROR
STEPS
[[ $(listing) == "$before" ]] || fail "the link was followed out of the data folder: $(listing)"
[[ -L $ZARNOK_DATA_DIR/Save ]] || fail "the link itself was replaced"
