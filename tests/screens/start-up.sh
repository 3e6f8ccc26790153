server_start "$work/server"
already_consented

# The logo's video is decoded beside the frames, so only real time lets it keep up.
drive <<'STEPS'
  boot
  pace on
  wait 1.5
  shot logo.png 0
  pace off
  expect scene MainMenu
  expect visible Promo1/Image
  wait 1.5
  shot main-menu-promotions.png
  key Escape
  shot main-menu-exit.png
  expect focus BtnYes
  tap BtnNo
  tap BtnLeaderboard
  shot sign-in-required.png
  pref IS_NEW_VERSION_AVAILABLE int 1
  expect text _FORCED_UPDATE_HEADER
  shot forced-update.png
STEPS

# What a player who starts on a folder that cannot be locked, or written to, is told.
drive_unlockable <<'STEPS'
  boot
  expect text _DATA_FOLDER_UNGUARDED_TITLE
  shot data-folder-unguarded.png
  tap BtnOK
  expect scene MainMenu
STEPS
if can_mount_read_only; then
    drive_read_only <<'STEPS'
      boot
      expect text _DATA_FOLDER_READ_ONLY_TITLE
      shot data-folder-read-only.png
      tap BtnOK
      expect scene MainMenu
STEPS
fi
