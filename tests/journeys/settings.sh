# Each entry of the settings does its job, for an adult and for a child, and what was changed outlasts a restart.
server_start server
export ZARNOK_COUNTRY=DE

drive <<STEPS
  boot
  $(enter_age 30)
  tap DialogInitialDisclosure/BtnOK
  tap BtnNext
  tap BtnSettings

  tap BtnShop
  expect link /collections/zarnok
  tap text _SETTINGS_MUSIC_ON
  tap text _SETTINGS_NOTIFICATION_ON
  tap BtnGraphicSettings
  tap text _SETTINGS_FILTER_CLASSIC
  tap text _SETTINGS_PIXEL_PERFECT_OFF
  tap DialogGraphicsSettings/Close

  tap BtnControlSettings
  tap DialogControls/Close

  network off
  tap BtnInformation
  tap text _DIALOG_BUTTON_TRY_AGAIN
  expect text _DIALOG_TITLE_NO_INTERNET
  network on
  tap text _DIALOG_BUTTON_TRY_AGAIN
  tap BtnTermOfService
  expect link terms-of-use
  tap BtnPrivacyPolicy
  expect link /legals/
  tap BtnCredits
  tap DialogCredit/Close
  tap DialogInformation/Close

  tap BtnHelpCenter
  tap DialogHelpDesk/Close

  tap text _SIGN_IN_GOOGLE
  expect text _DIALOG_CONTENT_SIGNED_IN_SUCCESS
  tap BtnOK
  tap text _SIGN_IN_LOG_OUT
  expect text _SIGN_IN_GOOGLE

  tap BtnInterestBasedAds
  tap TgAds
  tap BtnNext
  expect text LEGAL_AD_SETTING_PREFERENCE_CHANGE
  key Escape
  wait 1
  expect text LEGAL_AD_SETTING_PREFERENCE_CHANGE
STEPS

drive <<'STEPS'
  boot
  expect pref KEY_CONSENT_UPDATED 1
  expect scene MainMenu
  expect pref KEY_CONSENT_UPDATED 0
  expect pref KEY_AD_TYPE_SELECTION 1
  tap BtnSettings
  expect text _SETTINGS_MUSIC_OFF
  expect text _SETTINGS_NOTIFICATION_OFF
  tap BtnGraphicSettings
  expect text _SETTINGS_FILTER_SMOOTH
  expect text _SETTINGS_PIXEL_PERFECT_ON
STEPS

export ZARNOK_DATA_DIR=$work/child
already_consented 9
drive <<'STEPS'
  boot
  tap BtnSettings
  tap text _SETTINGS_MUSIC_ON
  expect pref SoundSetting 0
  expect hidden BtnGooglePlus
  expect hidden BtnNotification
  expect hidden BtnInterestBasedAds
  tap BtnInformation
  tap DialogInformation/Close
  tap BtnHelpCenter
  tap DialogHelpDesk/Close

  plug
  expect all reachable
  steer BtnControlSettings
  pad buttonSouth
  expect dialog DialogControllerMapping
STEPS
