# Whatever the network does, a player who has consented reaches the menu and plays.
server_start server
settings_with impatient.json '"httpTimeoutSeconds": 1'
export ZARNOK_SETTINGS=$work/impatient.json

# reaches_play DEVICE [STEPS]: STEPS come first on the menu.
reaches_play() (
    export ZARNOK_DATA_DIR=$work/$1
    already_consented
    drive <<STEPS || fail "on the device '$1'"
      pref KVD_KEY_FIRST_LAUNCH int 0
      pref IsCompletedTutorialPlayGameScene int 1
      boot
      expect scene MainMenu
      ${2:-}
      tap BtnStart
      tap BtnSingle
      expect game playing
      expect memory frame above 5
      expect pref KEY_CONSENT_ACCEPTED 1
STEPS
)

ZARNOK_OFFLINE=1 reaches_play offline $'expect text _BOOT_NO_INTERNET_BODY\ntap BtnOK'
[[ -z $(server_requests) ]] || fail "an offline device sent: $(server_requests)"

for kind in fail rubbish stall; do
    server_fault / "$kind"
    reaches_play "$kind"
    server_heal
done

# Frames go on while requests hang: with no time-out in sight, the app still gets from the logo to the splash and quits.
settings_with patient.json '"httpTimeoutSeconds": 3600'
server_fault / stall
ZARNOK_SETTINGS=$work/patient.json drive <<'STEPS'
  boot
  expect scene Splash
  wait 0.5
  expect scene Splash
STEPS
server_heal

# Consent is only asked online, so a new player waits for the network and then goes on.
ZARNOK_OFFLINE=1 ZARNOK_DATA_DIR=$work/new drive <<'STEPS'
  boot
  expect scene AgeGate
  expect visible text _DIALOG_BUTTON_TRY_AGAIN
  network on
  tap text _DIALOG_BUTTON_TRY_AGAIN
  expect dialog DialogAgeGate
STEPS

server_stop
reaches_play server-down
