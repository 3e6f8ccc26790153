drive <<'STEPS'
  scene Stage
  open DialogControls
  shot controls.png
  tap BtnHowTo
  expect dialog DialogCustomizeControlInstruction
  shot controls-how-to.png
  tap Close
  tap BtnGamepad
  expect dialog DialogControlsHandheld
  shot controls-gamepad.png
  tap BtnCustomize
  pad dpad/down
  expect dialog DialogControllerMapping
  shot controls-remap.png
  tap BTN_A-0
  expect dialog DialogButtonRecognition
  shot controls-remap-waiting.png
  open DialogAdvancedControlSettings
  tap btn_b
  shot controls-editor.png
  tap Style
  tap Item1
  tap Vibration
  tap Item2
  drag btn_a by 70 30
  shot controls-editor-overlap.png
  tap BtnOpacity
  tap OpacitySlider
  shot controls-opacity.png
  open DialogControllerButtonSelection
  shot legacy-button-selection.png
  open SettingsWindow
  tap BtnControls
  shot legacy-control-window.png
STEPS
