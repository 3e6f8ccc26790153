# A player found to be under age gets a copy of the saves made before; what interrupted writes left is not copied.
device=phone
restart_start=$MENU_START
check_options=(--underage)

prepare() {
    use_device phone
    drive <<STEPS
      $FIRST_SIGN_IN
      $(SAVE_IN_SLOT1 100000)
      tap BtnOK
      memory score 0x200000
      tap BtnSave
      tap Slot2
      expect text _SAVE_COMPLETE
STEPS
    # What a start fetches once is in place, so that the journey's operations are those of the copy.
    drive <<STEPS
      $WELCOME_BACK
      wait 5
STEPS
    # What a kill during earlier writes may have left.
    local save=$ZARNOK_DATA_DIR/Save
    head -c 100 "$save/0.sav" >"$save/0.sav.part"
    # A writer that cannot be running: a live process 1234 would keep its draft, and the journey one removal shorter.
    head -c 100 "$save/1.sav" >"$save/1.sav.2147483647-0.tmp"
}

# Only now, for the first start that knows the age makes the copy.
finish() {
    ZARNOK_DATA_DIR=$work/phone drive <<<'pref KEY_USER_AGE int 10'
}

journey() {
    drive <<STEPS
      $MENU_START
STEPS
}
