# On a data folder that cannot be written to, a sign-in says why it fails, and a save says once that nothing is kept,
# with no question or sign-in after it.
if ! can_mount_read_only; then
    echo "no mount namespace of our own here: the read-only folder is not tried" >&2
    exit 0
fi
server_start server
use_device phone

drive_read_only <<STEPS 2>read-only.err || fail "a sign-in or save on a read-only folder went wrong: $(<read-only.err)"
  boot
  expect text _DATA_FOLDER_READ_ONLY_TITLE
  tap BtnOK
  scene MainMenu
  tap BtnSettings
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGN_IN_ERROR_FOLDER
  expect text _DATA_FOLDER_REASON_READ_ONLY
  expect no text _DIALOG_CONTENT_SIGN_IN_ERROR_WRITE
  tap BtnOK
  expect hidden SignedIn
  tap DialogSettings/Close
  $(PAUSE_WITH_SCORE 111100)
  tap BtnSave
  tap Slot1
  expect text _DATA_FOLDER_READ_ONLY_TITLE
  expect text _DATA_FOLDER_REASON_READ_ONLY
  tap BtnOK
  expect dialog DialogSaveLoad
  expect no text _DIALOG_TITLE_SIGN_IN_REQUIRED
  network off
  tap Slot2
  expect text _DATA_FOLDER_READ_ONLY_TITLE
  expect no text _DIALOG_TITLE_SAVE_WITHOUT_INTERNET
  tap BtnOK
  expect dialog DialogSaveLoad
STEPS
grep -qF "nothing can be saved in the data folder $ZARNOK_DATA_DIR" read-only.err ||
    fail "no line about the read-only folder: $(<read-only.err)"
[[ ! -e $(slot_file 0) && ! -e $(slot_file -1) ]] || fail "a save was written"
