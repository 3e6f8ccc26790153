mkdir -p "$ZARNOK_DATA_DIR/Save"
echo save | tee "$ZARNOK_DATA_DIR"/Save/{0,1}.sav >/dev/null

drive <<'STEPS'
  scene Stage
  pref Save_Cheat_1 text true
  open DialogStartGame
  shot start-game.png
  open DialogSaveLoad load
  shot load-game.png
  open DialogSaveLoad uploadLocalSave
  shot save-game.png
  tap Slot1
  shot save-overwrite.png
  tap BtnNo
  network off
  open DialogSaveLoad save
  tap Slot3
  shot save-offline.png
  open Test
  shot cloud-cell-test.png
STEPS
