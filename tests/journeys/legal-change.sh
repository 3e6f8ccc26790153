# New legal texts ask for consent again, once; a version that is no longer supported is sent to the store.
server_start server
already_consented
drive <<<$'boot\nexpect scene MainMenu'

server_option legalVersion 2
# Leaving before the disclosure is answered is no way round it.
drive <<<$'boot\nexpect dialog DialogInitialDisclosure'
drive <<'STEPS'
  boot
  expect dialog DialogInitialDisclosure
  expect pref KEY_CONSENT_ACCEPTED 0
  tap DialogInitialDisclosure/BtnOK
  expect scene MainMenu
  expect pref KEY_CONSENT_ACCEPTED 1
  expect pref KEY_USER_AGE 30
STEPS

server_option minimumVersion 99999
server_option downloadUrl https://127.0.0.1/store/zarnok-2
drive <<'STEPS'
  boot
  expect scene MainMenu
  tap text _FORCED_UPDATE_BUTTON
  expect link /store/zarnok-2
  expect text _FORCED_UPDATE_HEADER
  key Escape
  expect quit
STEPS
ZARNOK_OFFLINE=1 drive <<<$'boot\nexpect text _FORCED_UPDATE_HEADER'

server_option minimumVersion 0
drive <<'STEPS'
  boot
  expect pref IS_NEW_VERSION_AVAILABLE 0
  tap BtnSettings
  expect dialog DialogSettings
STEPS
