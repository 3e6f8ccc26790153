# The screens that no menu leads to still work.

drive <<'STEPS'
  scene ChooseGame
  tap Cover1
  expect scene MainMenu
  expect pref indexGame 0
STEPS

# The older control window swaps the actions of two pad buttons, keeps them for the run and stores them on closing.
drive <<'STEPS'
  scene Stage
  open SettingsWindow
  tap BtnControls
  expect text Jump
  tap Rows/A
  tap Rows/Y
  drag Area/btn_b by 300 300
  tap ControlSettingsWindow/Close
  expect hidden ControlSettingsWindow
  expect pref GameSetting {"A":6,"B":1,"LeftBumper":16,"LeftTrigger":16,"RightBumper":16,"RightTrigger":12,"X":0,"Y":2}
  tap BtnControls
  write Rows/Y/Text action
STEPS
[[ $(cat action) == Jump ]] || fail "the Y button plays \"$(cat action)\" after the swap"

drive 2>log <<'STEPS' || fail "$(cat log)"
  scene UtilityDemo
  tap MainMenuScene
  expect scene MainMenu

  tap Timer
  expect text routine working
  expect text timer 100%
  expect text routine finished
  tap Bar/Menu
  tap Macro
  expect text My name is Mika. I'm 25 years old.
  # Back retraces the way here.
  tap Back
  expect visible MainMenuPanel
  tap Back
  expect visible TimerPanel

  tap Bar/Menu
  tap Localization
  tap VI
  expect pref Localization 9
  tap EN
  expect pref Localization 2
  tap Back
  tap Draw
  expect visible DrawPanel
  tap Back
  tap Pool
  tap ReturnUI
  tap UseUI
  tap UseParticle
  expect visible Pools/ui_1
  tap ReturnUI
  expect hidden ui_1
  expect visible Pools/fx_1

  tap Bar/WaitingPopup
  expect visible Types/Circle
  expect hidden Types/Search
  expect hidden Types/Circle
  tap Bar/ToastNotification
  expect visible ToastNotification/BG

  tap Popup
  tap Dialog0
  expect text dialog without buttons
  tap at 0.5 0.9
  expect no text dialog without buttons
  tap Dialog1
  tap text Close
  tap Dialog2
  tap text "Close All"
  expect hidden CustomPopup

  # There and back: the panels load again in the new scene.
  tap Popup
  tap SceneWith
  tap MainMenuScene
  tap Popup
  tap SceneWithout
  expect scene Gameplay
  wait 1
  expect hidden SplashScreenPanel
STEPS
[[ $(grep -oE 'down|press|up|click' log | uniq | head -4 | xargs) == "down press up click" ]] ||
    fail "the Timer button's events came as: $(cat log)"
