# A player signs in, sets a score, and finds it among the others: after a restart, with a gamepad, and on another device.
server_start server
settings_with ada.json '"playerName": "Ada", "playerFriends": "Rival 3"'
export ZARNOK_SETTINGS=$work/ada.json
for rival in {1..21}; do server_score "Rival $rival" zarnok2-high-score $((10000 - rival)); done

already_consented
drive <<'STEPS'
  boot
  tap BtnLeaderboard
  tap text _DIALOG_BUTTON_SIGN_IN
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap BtnLeaderboard
  expect text Rival 1
  expect text -----
  tap BtnDone

  play
  fight
  memory score 0x900000
  tap BtnPause
  expect pref hiScoreGG 9000
  until server_call 'game-services/board?board=zarnok2-high-score' | grep -q Ada
STEPS

# The next start signs in by itself. Her row is on the second page, which the gamepad reaches too.
drive <<'STEPS'
  boot
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap BtnLeaderboard
  expect text 9000
  write MyInfo/Rank global-rank
  expect no text Rival 21
  plug
  expect focus BtnGlobal
  expect enabled BtnGlobal
  pad dpad/right
  expect focus Row
  hold pad dpad/down 240
  expect text Rival 21
  tap BtnFriends
  expect no text Rival 1
  expect text Rival 3
  expect enabled BtnDone
  write MyInfo/Rank friends-rank
  key Escape
  expect no dialog
STEPS
[[ $(<global-rank) == 22 && $(<friends-rank) == 2 ]] || fail "ranks $(<global-rank) and $(<friends-rank), not 22 and 2"

# Her best score follows her to a second device, and leaves it when she signs out.
export ZARNOK_DATA_DIR=$work/tablet
already_consented
drive <<'STEPS'
  boot
  tap BtnSettings
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  expect pref hiScoreGG 9000
  tap text _SIGN_IN_LOG_OUT
  expect pref hiScoreGG unset
  key Escape
  tap BtnLeaderboard
  expect text _DIALOG_TITLE_SIGN_IN_REQUIRED
STEPS
