# An adult signs up, past two mistakes and a failed attempt. A child is not asked.
server_start "$work/server"
already_consented
server_fault subscribe_data fail times=1

drive <<STEPS
  boot
  expect scene MainMenu
  tap SignUp
  tap Email
  type vex@mail
  key Escape
  tap DateOfBirth
  type 5/1/$(($(date +%Y) - 5))
  tap Country
  tap Entry_BR
  tap Language
  tap Entry_pt
  tap Platforms
  expect disabled BtnDone
  tap HomeConsole
  tap Mobile
  tap BtnDone
  tap Platforms
  tap Mobile
  tap PC
  tap BtnDone
  expect disabled BtnSubscribe
  tap Agreement
  pad dpad/down
  expect all reachable
  tap BtnSubscribe
  expect text _SUBSCRIBE_NEWS_EMAIL_INVALID_FORMAT
  expect text _SUBSCRIBE_NEWS_RESTRICT_SIGN_UP

  tap Email
  type .test
  expect no text _SUBSCRIBE_NEWS_EMAIL_INVALID_FORMAT
  tap DateOfBirth
  $(printf 'key Backspace\n%.0s' 1 2 3)
  type 001
  tap BtnSubscribe
  expect text _SUBSCRIBE_NEWS_FAILED
  tap BtnOK
  expect text vex@mail.test

  tap BtnPrivacyPolicy
  expect link /legals/en-pp/
  tap BtnSubscribe
  expect pref HideSubscribeDialog 1
  expect no dialog
STEPS
for sent in '"email":"vex@mail.test"' '"dob":"2001-01-05T00:00:00.0000000"' '"country":"BR"' '"language":"pt"' \
    '"platforms":"home_console,pc"' '"name":"user_consent"'; do
    grep -qF "$sent" "$ZARNOK_DATA_DIR/sdk/customer-data.jsonl" || fail "the customer-data platform did not get $sent"
done

ZARNOK_DATA_DIR=$work/child
already_consented 9
drive <<<$'boot\nexpect scene MainMenu\ntap BtnSettings\nexpect hidden SignUp'
[[ ! -e $ZARNOK_DATA_DIR/sdk/customer-data.jsonl ]] || fail "the customer-data platform was started for a child"
