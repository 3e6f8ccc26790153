# A game that cannot start says why and leads back to the main menu.
already_consented

# An installation of its own, to damage.
mkdir bin
cp -RL "$ZARNOK_BIN"/{zarnok-drive,libombrixDX.so,libombrixLacking.so,assets} bin
ZARNOK_BIN=$work/bin

# refused KEY [LOGGED]: the game stops with that notice, and the log has that line.
refused() {
    drive 2>said <<STEPS || { cat said >&2; fail "no notice $1"; }
      scene MainMenu
      tap BtnStart
      tap BtnSingle
      expect text $1
      expect game stopped
      background
      foreground
      tap BtnOK
      expect scene MainMenu
STEPS
    [[ -z ${2:-} ]] || grep -qxF "zarnok: $2" said || { cat said >&2; fail "no line: $2"; }
}

mv bin/libombrixDX.so .
refused _PLAY_FAILED_LIBRARY
ZARNOK_EMULATOR_LIB=$(ldd libombrixDX.so | grep -o '/\S*libz.so\S*') refused _PLAY_FAILED_LIBRARY
mv libombrixDX.so bin
# A library that lacks an entry point of a game is named before the game starts.
lacking=$ZARNOK_BIN/libombrixLacking.so
ZARNOK_EMULATOR_LIB=$lacking refused _PLAY_FAILED_LIBRARY "$lacking has no entry point SaveBram"

mv bin/assets/ROMs/R_EN .
refused _PLAY_FAILED_ROM
head -c 60 R_EN >bin/assets/ROMs/R_EN
refused _PLAY_FAILED_ROM_REFUSED "the emulator library refuses ROMs/R_EN"
mv R_EN bin/assets/ROMs

# A child loads a save without signing in.
already_consented 10
slot=$ZARNOK_DATA_DIR/Save_Underage/0.sav
mkdir -p "${slot%/*}"
echo "not a saved game" | tee damaged.sav >"$slot"
drive <<'STEPS'
  scene MainMenu
  tap BtnStart
  tap BtnLoad
  tap Slot1
  expect text _PLAY_FAILED_SAVE
  tap BtnOK
  tap BtnStart
  tap BtnSingle
  expect text _TUTORIAL_STATE_PAUSEBUTTON
STEPS
cmp damaged.sav "$slot"
