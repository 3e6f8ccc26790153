server_start server
ZARNOK_COUNTRY=US drive <<'STEPS'
  scene AgeGate
  tap Btn1
  tap Btn4
  expect dialog DialogAgeGate
  shot age-gate.png
  pref KEY_SAVED_COUNTRY_TYPE int 2
  pref KEY_SAVED_LIMIT_OVER_AGE int 16
  tap DialogAgeGate/BtnOK
  expect dialog DialogInitialDisclosure
  shot consent-disclosure.png
  tap DialogInitialDisclosure/BtnOK
  tap TgAds
  expect dialog DialogCustomizeData
  shot consent-choice.png
  tap BtnNext
  expect dialog DialogCCPAConfirmation
  shot consent-confirmation.png

  scene Stage
  open DialogAdvertisingConsent
  shot consent-advertising.png
  open DialogAreYouSure
  shot consent-ad-type.png
  open DialogWithdrawConsent
  shot consent-withdraw.png
  open DialogGDPRLegalPrompt
  shot consent-legal-prompt.png
  tap BtnMoreInfo
  shot consent-more-info.png
  tap DialogGDPRMoreInfo/BtnPrivacyPolicy
  shot web-page.png 60
STEPS
