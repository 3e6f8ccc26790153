# A child and an adult start the app for the first time under each kind of regulation, and then once more.
server_start server

# first_start COUNTRY AGE TAILORED [STEPS]: STEPS answer what follows the disclosure. TAILORED is what both the ad and
# the tracking choice must end as.
first_start() {
    export ZARNOK_COUNTRY=$1 ZARNOK_DATA_DIR=$work/$1-$2
    drive <<STEPS
      boot
      expect scene AgeGate
      $(enter_age "$2")
      tap DialogInitialDisclosure/BtnOK
      ${4:-}
      expect scene MainMenu
      expect pref KEY_USER_AGE $2
      expect pref KEY_AD_TYPE_SELECTION $3
      expect pref KEY_TRACKING_ANONYMOUS $3
STEPS
    # Nothing is tapped, so the menu can come only if nothing is asked.
    drive <<<$'boot\nexpect scene MainMenu'
}

players=()
as_player() {
    first_start "$@" &
    players+=($!)
}
as_player DE 15 0
as_player DE 16 0 "tap BtnNext"
as_player BR 12 0
as_player BR 13 1
as_player US 9 0
as_player US 15 1 $'tap TgAds\ntap TgData\ntap BtnNext\ntap BtnYes'
as_player US 34 1
for player in "${players[@]}"; do wait "$player"; done

# The road ends in the game.
ZARNOK_DATA_DIR=$work/US-34 drive <<'STEPS'
  boot
  tap BtnStart
  tap BtnSingle
  expect scene Game
STEPS
