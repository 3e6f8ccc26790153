# Videos watched to their end change the running game; an extra life keeps its score off the leaderboard.
server_start server
already_consented

drive <<'STEPS'
  boot
  tap BtnSettings
  tap BtnGooglePlus
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK

  play
  tap BtnPause
  tap BtnRewards
  tap BtnReward0
  expect text _MORE_LIVES_ACTION_PHASE_REQUIRED
  tap BtnOK
  key Escape
  key Escape
  fight

  # Another character is no cheat.
  tap BtnPause
  network off
  tap BtnRewards
  network on
  tap text _DIALOG_BUTTON_TRY_AGAIN
  tap BtnReward1
  expect visible QUIRN
  expect hidden DORSK
  tap VESNA
  tap BtnYes
  skip 4
  expect text You now fight as VESNA!
  expect memory character 4
  tap BtnOK
  key Escape
  key Escape
  memory lives 4
  memory score 0x50000
  tap BtnPause
  expect pref hiScoreGG 500

  tap BtnRewards
  tap BtnReward0
  tap BtnYes
  expect enabled BtnSkipAd
  key Escape
  expect hidden AdPlaceholder
  skip 4
  expect dialog DialogRewards
  expect game paused
  expect memory lives 4

  # The connection drops before the player says yes; trying again still shows the video and grants the life.
  tap BtnReward0
  network off
  tap BtnYes
  expect text _DIALOG_TITLE_NO_INTERNET
  network on
  tap text _DIALOG_BUTTON_TRY_AGAIN
  skip 4
  expect text Your lives: 5
  tap BtnOK
  tap BtnReward0
  expect text _DIALOG_REWARDS_REACHEDLIMIT
  tap BtnOK
  key Escape
  key Escape
  expect game playing
  expect memory lives 5
  memory score 0x900000
  tap BtnPause
  wait 0.5
  expect pref hiScoreGG 500
  tap BtnSave
  tap Slot1
  expect text _SAVE_COMPLETE
  tap BtnOK
  tap BtnSave
  expect text Cheat
STEPS
reports=$(server_requests | grep -c game-services/report)
((reports == 1)) || fail "$reports scores were reported, not 1"

for fault in fail timeout; do
    settings_with ads.json "\"adsStandIn\": \"$fault\""
    ZARNOK_DATA_DIR=$work/$fault already_consented
    ZARNOK_DATA_DIR=$work/$fault ZARNOK_SETTINGS=ads.json drive <<'STEPS'
      boot
      expect scene MainMenu
      play
      fight
      tap BtnPause
      tap BtnRewards
      tap BtnReward0
      tap BtnYes
      skip 6
      tap DialogRewards/Close
      tap BtnResume
      expect game playing
      expect memory lives 3
STEPS
done
