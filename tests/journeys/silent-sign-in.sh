# A player who has signed in before is signed in again at the menu: after the carousel when it loads, and also when
# its router or its pictures never arrive.
server_start server

sign_ins() {
    server_requests | grep -c 'auth/google' || true
}

# returns DEVICE FAULT...: a player signs in on a new device while the server spoils that, and comes back.
returns() {
    use_device "$1"
    server_fault "${@:2}"
    drive <<<"$FIRST_SIGN_IN"
    drive <<STEPS || fail "not signed in again on the device '$1'"
      $WELCOME_BACK
      expect pref CompletedCreateGif ${expected_carousel:-0}
STEPS
    server_heal
}

returns router-failed RouterMetaS fail
returns router-rubbish RouterMetaS rubbish
returns pictures-failed .gif fail times=-1 skip=1
expected_carousel=1 returns nothing-enabled RouterMetaS reply \
    body='{"zarnok2_router": {"version": 7, "ads": ["a", "b"]}, "a": {"enabled": 0}, "b": {"enabled": 0}}'

# A carousel that is still loading is waited for, for longer than the app's own time-out of 8 s: a journey's held
# request outlasts whatever the machine does meanwhile.
use_device waiting
drive <<<"$FIRST_SIGN_IN"
before=$(sign_ins)
server_fault RouterMetaS stall
drive <<STEPS
  boot
  expect scene MainMenu
  wait 1
  run sleep 9
  expect no text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  run (( \$(sign_ins) == $before ))
  run server_heal
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  expect text "Turbo Heron"
STEPS
