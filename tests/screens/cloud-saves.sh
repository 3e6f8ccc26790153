# The questions of a player whose other device has saved meanwhile.
server_start "$work/server"
mkdir -p "$ZARNOK_DATA_DIR/Save"
echo "made on this device" >"$ZARNOK_DATA_DIR/Save/0.sav"
made_here=$(md5sum "$ZARNOK_DATA_DIR/Save/0.sav" | cut -d' ' -f1 | tr a-f A-F)
# A cell that another device has just filled with its save, for the first slot of the signed-in player.
add_other_cell() {
    sqlite3 "$server_dir/server.db" "INSERT INTO cells (id, player, checksum, created, updated, lang, cheat, category)
        SELECT 'from-the-tablet', player, '0123456789ABCDEF0123456789ABCDEF', 0, 1767225600000, 'en', 'False', '0'
        FROM tokens LIMIT 1"
}

drive <<STEPS
  scene Stage
  pref Save_MadeHere_0 text $made_here
  open DialogLogin
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  open DialogSaveLoad save
  expect text _DIALOG_CONTENT_SAVE_KEPT_ASIDE
  shot save-kept-aside.png
  tap BtnOK
  run add_other_cell
  tap Slot1
  expect text _DIALOG_TITLE_SAVE_OTHER_DEVICE
  shot save-other-device.png
STEPS
