# What each outside service is told about a child, an adult who declines and an adult who accepts.
server_start server
export ZARNOK_COUNTRY=FR

# play NAME AGE STEPS LAST_BUTTON: no service may hear anything until the last button of the flow is pressed.
play() {
    export ZARNOK_DATA_DIR=$work/$1
    drive <<STEPS
      boot
      $(enter_age "$2")
      $3
      expect enabled $4
      wait 2
      run test ! -e "$ZARNOK_DATA_DIR/sdk"
      tap $4
      expect scene MainMenu
      wait 3
      background
STEPS
    expect_told analytics '"call":"enableCollection"'
    expect_told analytics '"name":"firebase-Zarnok 2"'
    expect_told ads '"category":"privacy","key":"mode","value":"mixed"'
}

expect_nothing_personal() {
    expect_told attribution '"advertisingIdentifiers":false,"anonymous":true'
    expect_told ads '"key":"nonbehavioral","value":"true"'
    expect_told ads '"category":"gdpr","key":"consent","value":"false"'
    expect_told ads '"gameId":"4200102"'
}

expect_notifications() {
    expect_told push '"call":"register"'
    expect_told push '"call":"subscribe","topic":"Zarnok_2"'
    expect_told reminders '"call":"send"'
}

play child 10 "" DialogInitialDisclosure/BtnOK
expect_nothing_personal
expect_not_told push '"call"'
expect_not_told reminders '"call":"send"'
expect_not_told reminders '"call":"requestPermission"'

play declines 40 "tap DialogInitialDisclosure/BtnOK" BtnNext
expect_nothing_personal
expect_notifications

play accepts 40 $'tap DialogInitialDisclosure/BtnOK\ntap TgAds\ntap TgData' BtnNext
expect_told attribution '"advertisingIdentifiers":true,"anonymous":false'
expect_told ads '"key":"nonbehavioral","value":"false"'
expect_told ads '"category":"gdpr","key":"consent","value":"true"'
expect_told ads '"gameId":"4200101"'
expect_notifications

# Services that fail to start keep nobody from the menu.
settings_with broken.json '"analyticsStandIn": "unavailable", "adsStandIn": "unavailable"'
export ZARNOK_SETTINGS=$work/broken.json ZARNOK_DATA_DIR=$work/unlucky
already_consented
drive <<<$'boot\nexpect scene MainMenu'
expect_told ads '"call":"initialize"'
expect_not_told ads '"call":"load"'
expect_not_told analytics '"call":"enableCollection"'
