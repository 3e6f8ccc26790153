drive <<'STEPS'
  pref KEY_USER_AGE int 30
  pref KEY_SAVED_COUNTRY_TYPE int 0
  scene MainMenu
  wait 1.5
  shot main-menu.png
  pref AppOpen int 2
  tap BtnStart
  expect text _RATE_APP_TITLE
  shot rate-us.png
  key Escape
  tap DialogStartGame/Close
  expect no dialog
  tap BtnSettings
  expect dialog DialogSettings
  shot settings.png
  tap BtnGraphicSettings
  tap DialogGraphicsSettings/BtnFilter
  tap DialogGraphicsSettings/BtnFilter
  expect dialog DialogGraphicsSettings
  shot settings-graphics.png
  open DialogInformation
  shot settings-information.png
  open DialogSelectGameVersion
  shot settings-game-version.png
  open DialogSendMessage
  shot legacy-send-message.png
  open DialogSubmenu
  shot legacy-submenu.png
  scene ChooseGame
  shot legacy-choose-game.png
  scene Splash
  shot splash.png
STEPS
