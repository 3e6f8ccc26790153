# The start after a kill in the middle of saves puts back what they replaced, and is itself killed on the way.
device=phone

prepare() {
    first_signed_in_save
    # The offline save is only on this device, so nothing but its rollback can bring it back.
    drive <<STEPS
      $WELCOME_BACK_SYNCED
      network off
      $(PAUSE_WITH_SCORE 200000)
      $SAVE_WITHOUT_INTERNET
STEPS
}

# What kills left once the saves above were noted: writes in place cut off over both saves and into a free slot,
# and drafts.
finish() {
    local save=$work/phone/Save
    for slot in 0 -1; do
        cp -- "$save/$slot.sav" "$save/$slot.sav.rollback"
        head -c 100 -- "$save/$slot.sav.rollback" >"$save/$slot.sav"
    done
    : >"$save/1.sav.rollback"
    head -c 100 -- "$save/0.sav.rollback" >"$save/1.sav"
    head -c 100 -- "$save/0.sav.rollback" >"$save/2.sav.part"
    head -c 10 -- "$work/phone/prefs.json" >"$work/phone/prefs.json.999999-0.tmp"
}

# Without internet, so that the start's own file operations are all there is to kill.
journey() {
    ZARNOK_OFFLINE=1 drive <<STEPS
      boot
      expect text _BOOT_NO_INTERNET_TITLE
      tap BtnOK
      expect scene MainMenu
STEPS
}
