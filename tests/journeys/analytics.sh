# One sitting through the menu and a game: every screen reports what it should, and quitting loses none of it.
server_start server
use_device phone

drive <<STEPS
  boot
  expect scene MainMenu
  tap BtnLeaderboard
  tap text _DIALOG_BUTTON_SIGN_IN
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap BtnLeaderboard
  tap BtnDone
  network off
  wait 2
  network on
  wait 2

  play
  fight
  skip 31
  tap BtnRewind
  key Escape
  expect game playing
  wait 0.6
  tap BtnRewind
  tap BtnYes
  expect game playing

  tap BtnPause
  tap BtnSave
  tap Slot1
  expect text _SAVE_COMPLETE
  expect pref SessionSave 1
  tap BtnOK
  tap BtnResume
  wait 1
STEPS

for name in emu_boot leaderboard pause_start pause_duration user_id; do
    expect_told analytics "\"$name\""
done
for name in emu_boot pause_start pause_duration session_without_connectivity session_with_connectivity \
    af_rewind_freemium_ad_view_rejected af_rewind_premium_ad_view_accepted interstitial; do
    expect_told attribution "\"$name\""
done
