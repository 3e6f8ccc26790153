# A German player reads the German terms and privacy policy, whose links the splash fetched.
server_start server
export ZARNOK_LANGUAGE=de ZARNOK_COUNTRY=DE
already_consented

drive <<STEPS
  boot
  expect scene MainMenu
  tap BtnSettings
  tap BtnInformation
  tap BtnTermOfService
  expect link /legals/german-terms-of-use/
  tap BtnPrivacyPolicy
  expect link /legals/de-pp/
STEPS
